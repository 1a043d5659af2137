// "导出表格...": the four spreadsheet tables of the data loaded (as `tavrel-cli export` writes
// them) into a chosen folder, each table a step of a progress window whose 取消 stops before
// anything is written. The folder is written whole or left as it was; its other files stay.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/export_choice.h"
#include "app/tavrel_dlg.h"
#include "platform/desktop_open.h"
#include "platform/message_box.h"
#include "platform/progress_dialog.h"
#include "platform/text_codec.h"
#include "publish/export_folder.h"
#include "publish/table_files.h"
#include "views/export_tables.h"

namespace tavrel {

namespace fs = std::filesystem;
using namespace export_choice;

namespace {

constexpr const char* kTablesPickerTitle = "选择表格要写入的文件夹";
constexpr const char* kTablesFolderKey = "export/tables_folder";
constexpr const char* kTablesProgressTitle = "导出表格";
constexpr const char* kTablesFailed = "表格没有导出：%s";

// The tables, then their files.
const int kSteps = static_cast<int>(ExportTableMakers().size()) + 1;

// The tables one by one, as ExportTables() makes them; nothing when 取消 was pressed meanwhile.
std::optional<std::vector<ExportTable>> MakeTables(CProgressDlg& progress) {
  std::vector<ExportTable> tables;
  const std::vector<ExportTableMaker>& makers = ExportTableMakers();
  for (ExportTableMaker make : makers) {
    progress.SetText(Utf8ToGbk("正在整理第 " + std::to_string(tables.size() + 1) + " 张表（共 " +
                               std::to_string(makers.size()) + " 张）..."));
    if (progress.IsCancelled()) return std::nullopt;
    tables.push_back(make(CurrentStore()));
    progress.SetPos(static_cast<int>(tables.size()));
  }
  if (progress.IsCancelled()) return std::nullopt;
  return tables;
}

std::string WrittenText(const fs::path& folder, const std::vector<ExportTable>& tables,
                        const std::vector<FolderFile>& files) {
  std::string text = "表格已写入 " + FolderUtf8(folder) + "：\n";
  for (size_t index = 0; index < files.size(); ++index) {
    text += files[index].name + "：" + std::to_string(tables[index].rows.size()) + " 行\n";
  }
  text += "\n现在打开这个文件夹吗？";
  return Utf8ToGbk(text);
}

}  // namespace

void CTavrelDlg::OnExportTables() {
  if (RefuseWhenNothingLoaded()) return;
  const std::optional<fs::path> folder = ChooseFolder(kTablesPickerTitle, kTablesFolderKey, GameFolder());
  if (folder && ExportTablesTo(*folder)) RememberFolder(kTablesFolderKey, *folder);
}

bool CTavrelDlg::ExportTablesTo(const fs::path& folder) {
  std::optional<std::vector<ExportTable>> tables;
  std::vector<FolderFile> files;
  std::optional<WriteProblem> failure;
  {
    CProgressDlg progress(GbkText(kTablesProgressTitle));
    progress.SetRange(0, kSteps);
    progress.Open();
    tables = MakeTables(progress);
    if (!tables) return false;  // 取消: nothing was written
    progress.SetText(GbkText("正在写入表格文件..."));
    files = TableFiles(*tables, false);
    failure = WriteFolderWhole(folder, files);
    progress.SetPos(kSteps);
  }
  if (failure) {
    ShowMessageBox(FilledGbk(kTablesFailed, failure->ChineseText()));
    return false;
  }
  if (AskYesNo(WrittenText(folder, *tables, files))) OpenWithDesktop(folder);
  return true;
}

}  // namespace tavrel
