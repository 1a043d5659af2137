#include "cli/export_site_command.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/export_load.h"
#include "cli/load_answer.h"
#include "platform/text_codec.h"
#include "platform/utf8_path.h"
#include "publish/json_writer.h"
#include "publish/site_writer.h"
#include "store/current_store.h"
#include "views/version_diff.h"

#ifdef _WIN32
#include <io.h>
#define TAVREL_ISATTY _isatty
#define TAVREL_STDERR_FILENO 2
#else
#include <unistd.h>
#define TAVREL_ISATTY isatty
#define TAVREL_STDERR_FILENO STDERR_FILENO
#endif

namespace tavrel {

namespace {

std::string Megabytes(uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

// Tells a person how far the writing is: on a terminal one line that rewrites itself, elsewhere
// (a log, a pipe) a line at every tenth.
class ProgressLine {
 public:
  explicit ProgressLine(std::ostream& err)
      : err_(err), terminal_(&err == &std::cerr && TAVREL_ISATTY(TAVREL_STDERR_FILENO)) {}

  bool operator()(size_t done, size_t total) {
    if (total == 0) return true;
    const size_t percent = done * 100 / total;
    if (terminal_) {
      if (finished_) return true;  // the writer may tell the end twice: the line says it once
      finished_ = done == total;
      const std::string line = "tavrel-cli: writing the site: " + std::to_string(done) + " of " +
                               std::to_string(total) + " pages (" + std::to_string(percent) + "%)";
      err_ << '\r' << line << (done == total ? "\n" : "") << std::flush;
      openLength_ = done == total ? 0 : line.size();
    } else if (percent / 10 > lastTenth_ || done == 0) {
      lastTenth_ = done == 0 ? 0 : percent / 10;
      err_ << "tavrel-cli: writing the site: " << done << " of " << total << " pages (" << percent << "%)\n";
    }
    return true;
  }

  // A line left open on a terminal is blanked before anything else is said: with blanks, which
  // every terminal and console shows alike (a Windows console would print an escape sequence).
  void End() {
    if (terminal_ && openLength_ > 0) err_ << '\r' << std::string(openLength_, ' ') << '\r' << std::flush;
    openLength_ = 0;
  }

 private:
  std::ostream& err_;
  bool terminal_;
  size_t lastTenth_ = 0;
  size_t openLength_ = 0;  // the length of the line left open on the terminal
  bool finished_ = false;  // the line said that all is done
};

// `written`: the site is in place; else (--json only) the answer says that nothing was written:
// "index" null, no page, no file.
void WriteSummary(const std::string& folder, const SiteSummary& summary, const std::vector<std::string>& messages,
                  bool json, std::ostream& out, bool written = true) {
  if (!json) {
    out << ShownPathInFolder(folder, "index.html") << '\t' << summary.pages << " pages, " << summary.files << " files, "
        << Megabytes(summary.bytes) << ", in " << Seconds(summary.seconds) << " s; files " << summary.added
        << " added, " << summary.changed << " changed, " << summary.removed << " removed, " << summary.kept
        << " kept\n";
    return;
  }
  JsonValue answer = JsonValue::Object();
  answer.Set("folder", JsonValue::String(folder));
  answer.Set("index", written ? JsonValue::String(ShownPathInFolder(folder, "index.html")) : JsonValue::Null());
  answer.Set("pages", JsonValue::Integer(static_cast<long long>(summary.pages)));
  answer.Set("files", JsonValue::Integer(static_cast<long long>(summary.files)));
  answer.Set("bytes", JsonValue::Integer(static_cast<long long>(summary.bytes)));
  answer.Set("seconds", JsonValue::Decimal(summary.seconds, 1));
  answer.Set("added", JsonValue::Integer(static_cast<long long>(summary.added)));
  answer.Set("changed", JsonValue::Integer(static_cast<long long>(summary.changed)));
  answer.Set("removed", JsonValue::Integer(static_cast<long long>(summary.removed)));
  answer.Set("kept", JsonValue::Integer(static_cast<long long>(summary.kept)));
  answer.Set("messages", JsonValue::StringArray(messages));
  answer.Write(out);
  out << '\n';
}

}  // namespace

int RunExportSiteCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& folderUtf8 = options.arguments.at(0);
  std::vector<std::string> messages;
  // No site written: with --json the answer still says so.
  const auto failed = [&] {
    if (options.json) WriteSummary(folderUtf8, {}, messages, true, out, false);
    return kExitNotWritten;
  };
  const std::optional<std::filesystem::path> target = ExportTarget(folderUtf8, messages, err);
  if (!target) return failed();
  StoreData& store = CurrentStore();  // ends with the process (see main)
  if (std::optional<int> status = LoadForExport(options, store, messages, "no site written", err)) {
    return *status == kExitNotWritten ? failed() : *status;
  }
  // The patch notes' older version, loaded beside the data of the site.
  static StoreData older;  // ends with the process, as the current store does
  VersionDiff changes;
  if (options.since) {
    const LoadReport report = LoadAndReportDuplicates(PathFromUtf8(*options.since), older, err);
    if (!report.charactersRead) {
      messages.push_back("no site written: the older folder " + *options.since +
                         " (--since) has no readable data/Players.txt");
      err << "tavrel-cli: " << messages.back() << '\n';
      return failed();
    }
    changes = CompareVersions(older, store);
  }
  ProgressLine progress(err);
  SiteOptions site;
  if (options.since) {
    site.changes = &changes;
    site.sinceUtf8 = PathToUtf8(PathFromUtf8(*options.since).filename());
    if (site.sinceUtf8.empty() || site.sinceUtf8 == ".") site.sinceUtf8 = *options.since;
  }
  site.force = options.force;
  site.titleUtf8 = options.title.value_or(std::string());
  site.maxFiles = options.maxFiles;
  site.dropPages = !options.noDropPages;
  site.dropRule = options.dropRule;
  site.progress = [&progress](size_t done, size_t total) { return progress(done, total); };
  const SiteResult result = WriteSite(store, *target, site);
  progress.End();
  if (result.failure) {
    std::string message = "export-site to " + folderUtf8 + " failed: " + result.failure->Text();
    if (result.foreignFolder) message += " (--force writes the site into it anyway, keeping its other files)";
    if (result.failure->kind == WriteProblem::Kind::TooManyFiles) {
      if (!options.noDropPages && result.filesWithoutDropPages < result.filesNeeded) {
        message += " (--no-drop-pages leaves out the drop tables' " +
                   std::to_string(result.filesNeeded - result.filesWithoutDropPages) +
                   " pages: " + std::to_string(result.filesWithoutDropPages) + " files";
        message += result.filesWithoutDropPages <= *options.maxFiles ? ")" : ", still too many)";
      }
    }
    messages.push_back(std::move(message));
    err << "tavrel-cli: " << messages.back() << '\n';
    return failed();
  }
  WriteSummary(folderUtf8, result.summary, messages, options.json, out);
  return messages.empty() ? kExitDone : kExitNotWritten;
}

}  // namespace tavrel
