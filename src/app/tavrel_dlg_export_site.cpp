// "导出网页...": the players' web site of the data loaded into a chosen folder, under a progress
// window that follows the pages written and whose 取消 stops the writer with the folder as it
// was. A folder holding files of another program's is written into only when the user says so.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/export_choice.h"
#include "app/tavrel_dlg.h"
#include "platform/desktop_open.h"
#include "platform/message_box.h"
#include "platform/progress_dialog.h"
#include "platform/text_codec.h"
#include "publish/site_writer.h"

namespace tavrel {

namespace fs = std::filesystem;
using namespace export_choice;

namespace {

constexpr const char* kSitePickerTitle = "选择网页要写入的文件夹";
constexpr const char* kSiteFolderKey = "export/site_folder";
constexpr const char* kSiteProgressTitle = "导出网页";
constexpr const char* kForeignFolderQuestion =
    "文件夹 %s 中已有别的文件，不是本程序写过的网页。\n仍要把网页写入这个文件夹吗？\n"
    "其中的其他文件都会保留，与网页的文件同名的则被替换。";
constexpr const char* kSiteFailed = "网页没有导出：%s";

// The pages written of all, on a bar of at most a million steps.
bool ShowPages(CProgressDlg& progress, size_t done, size_t total) {
  constexpr size_t kMaxSteps = 1'000'000;
  const size_t scale = total / kMaxSteps + 1;
  const int upper = static_cast<int>(total / scale);
  if (progress.Upper() != upper || progress.Lower() != 0) progress.SetRange(0, upper);
  progress.SetText(Utf8ToGbk("正在写入网页：" + std::to_string(done) + " / " + std::to_string(total)));
  progress.SetPos(static_cast<int>(done / scale));
  return !progress.IsCancelled();
}

// One run of the writer under a progress window, which goes up with the writer's first report: a
// folder the writer refuses at once gets its answer without a window flashing by.
SiteResult WriteWithProgress(const fs::path& folder, bool force) {
  CProgressDlg progress(GbkText(kSiteProgressTitle));
  SiteOptions options;
  options.force = force;
  options.progress = [&progress](size_t done, size_t total) {
    if (!progress.IsOpen()) progress.Open();
    return ShowPages(progress, done, total);
  };
  return WriteSite(CurrentStore(), folder, options);
}

// "用时 2.3 秒"; a site written in less than a tenth of a second says so.
std::string TimeText(double seconds) {
  if (seconds < 0.05) return "用时不到 0.1 秒";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return std::string("用时 ") + text + " 秒";
}

std::string WrittenText(const fs::path& folder, const SiteSummary& summary) {
  return Utf8ToGbk("网页已写入 " + FolderUtf8(folder) + "：\n" + std::to_string(summary.pages) + " 个网页，共 " +
                   std::to_string(summary.files) + " 个文件，" + SizeText(summary.bytes) + "，" +
                   TimeText(summary.seconds) + "。\n\n现在用浏览器打开网页吗？");
}

}  // namespace

void CTavrelDlg::OnExportSite() {
  if (RefuseWhenNothingLoaded()) return;
  const std::optional<fs::path> folder = ChooseFolder(kSitePickerTitle, kSiteFolderKey, GameFolder());
  if (folder && ExportSiteTo(*folder)) RememberFolder(kSiteFolderKey, *folder);
}

bool CTavrelDlg::ExportSiteTo(const fs::path& folder) {
  SiteResult result = WriteWithProgress(folder, false);
  if (result.foreignFolder) {
    if (!AskYesNo(FilledGbk(kForeignFolderQuestion, FolderUtf8(folder)))) return false;
    result = WriteWithProgress(folder, true);
  }
  if (result.stopped) return false;  // 取消: the folder is as it was, as the user asked
  if (result.failure) {
    ShowMessageBox(FilledGbk(kSiteFailed, result.failure->ChineseText()));
    return false;
  }
  if (AskYesNo(WrittenText(folder, result.summary))) OpenWithDesktop(folder / "index.html");
  return true;
}

}  // namespace tavrel
