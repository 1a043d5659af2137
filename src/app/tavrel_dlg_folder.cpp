// Choosing the game folder in the window: the menu command "打开文件夹..." and a folder dropped
// onto the window. A folder that holds the game data becomes the folder the program works in, is
// remembered for the next start, and is loaded at once as "分析文件" does; any other folder is
// refused with a message, and what is loaded stays.
#include <filesystem>
#include <system_error>

#include "app/game_folder.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "platform/folder_picker.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "views/text_replace.h"

namespace tavrel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPickerTitle = "打开游戏文件夹（其中有 data 子文件夹）";
constexpr const char* kFolderCaption = "数据文件夹：%s";

std::string FolderText(const fs::path& folder) { return tavrel::Utf8ToGbk(game_folder::ToUtf8(folder)); }

std::string CurrentFolderText() {
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  return error ? std::string() : FolderText(folder);
}

}  // namespace

void CTavrelDlg::OnOpenFolder() {
  std::error_code error;
  CFolderPickerDialog picker(game_folder::ToUtf8(fs::current_path(error)));
  picker.SetTitle(GbkText(kPickerTitle));
  if (picker.DoModal() != IDOK) return;
  OpenGameFolder(game_folder::FromUtf8(picker.GetFolderPath()));
}

void CTavrelDlg::OnDropFiles(HDROP drop) {
  if (drop == nullptr || drop->pathsUtf8.empty()) return;
  OpenGameFolder(game_folder::FromUtf8(drop->pathsUtf8.front()));
}

bool CTavrelDlg::OpenGameFolder(const fs::path& chosen) {
  const std::optional<fs::path> folder = game_folder::GameFolderFor(chosen);
  if (!folder) {
    ShowMessageBox(FillPlaceholder(GbkText(kNoGameDataMessage), FolderText(chosen)));
    return false;
  }
  std::error_code error;
  fs::current_path(*folder, error);
  if (error) {
    ShowMessageBox(FillPlaceholder(GbkText(kCannotEnterFolderMessage), FolderText(*folder)));
    return false;
  }
  game_folder::Remember(*folder);
  ShowGameFolder();
  LoadAll();
  // Until a character is shown, the status line says where the data came from.
  SetDlgItemText(IDC_STATUS_GROUP, FillPlaceholder(GbkText(kFolderCaption), FolderText(*folder)));
  return true;
}

void CTavrelDlg::ShowGameFolder() { SetToolTipText(FillPlaceholder(GbkText(kFolderCaption), CurrentFolderText())); }

}  // namespace tavrel
