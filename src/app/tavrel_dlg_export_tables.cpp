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

struct TableStep {
  const char* textUtf8;
  ExportTable (*make)();
};
constexpr TableStep kTableSteps[] = {
    {"正在整理角色表...", &CharacterExportTable},
    {"正在整理物品表...", &ItemExportTable},
    {"正在整理掉落表...", &DropExportTable},
    {"正在整理物品来源表...", &SourceExportTable},
};
constexpr int kSteps = static_cast<int>(std::size(kTableSteps)) + 1;  // the tables, then their files

// The tables one by one, as ExportTables() makes them; nothing when 取消 was pressed meanwhile.
std::optional<std::vector<ExportTable>> MakeTables(CProgressDlg& progress) {
  std::vector<ExportTable> tables;
  for (const TableStep& step : kTableSteps) {
    progress.SetText(GbkText(step.textUtf8));
    if (progress.IsCancelled()) return std::nullopt;
    tables.push_back(step.make());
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
  if (const std::optional<fs::path> folder = ChooseFolder(kTablesPickerTitle, kTablesFolderKey))
    ExportTablesTo(*folder);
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
