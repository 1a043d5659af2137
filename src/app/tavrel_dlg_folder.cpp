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

}  // namespace

fs::path CTavrelDlg::GameFolder() const {
  if (!m_gameFolder.empty()) return m_gameFolder;
  std::error_code error;
  return fs::current_path(error);
}

void CTavrelDlg::SetGameFolder(const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(fs::absolute(folder, error), error);
  m_gameFolder = error ? folder : std::move(resolved);
}

void CTavrelDlg::OnOpenFolder() {
  CFolderPickerDialog picker(game_folder::ToUtf8(GameFolder()));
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
  SetGameFolder(*folder);
  game_folder::Remember(*folder);
  ShowGameFolder();
  LoadAll();
  // Until a character is shown, the status line says where the data came from.
  SetDlgItemText(IDC_STATUS_GROUP, FillPlaceholder(GbkText(kFolderCaption), FolderText(*folder)));
  return true;
}

void CTavrelDlg::ShowGameFolder() {
  const fs::path folder = GameFolder();
  SetToolTipText(FillPlaceholder(GbkText(kFolderCaption), folder.empty() ? std::string() : FolderText(folder)));
}

}  // namespace tavrel
