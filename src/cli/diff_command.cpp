#include "cli/diff_command.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_usage.h"
#include "cli/diff_output.h"
#include "cli/exit_status.h"
#include "cli/load_answer.h"
#include "loading/data_file.h"
#include "platform/text_codec.h"
#include "platform/utf8_path.h"
#include "store/current_store.h"
#include "store/store.h"
#include "views/version_diff.h"

namespace tavrel {

namespace {

namespace fs = std::filesystem;

int Usage(std::ostream& err, const std::string& reason) {
  err << "tavrel-cli: " << reason << '\n';
  WriteShortUsage(err);
  return kExitUsage;
}

std::optional<std::string> CheckOptions(const CliOptions& options) {
  if (options.dir) return "diff does not use --dir: name both game folders, diff OLD NEW";
  if (options.json && options.markdown) return "--json and --markdown cannot be used together";
  return std::nullopt;
}

// One side of the comparison: the folder as given, and as an absolute path (the one loaded).
struct Side {
  const char* role;  // "OLD" or "NEW"
  std::string given;
  fs::path folder;
};

// Why `side` cannot be compared, or nothing: a folder whose data/Players.txt the load can open
// (found as the load finds it, whatever its ASCII case).
std::optional<std::string> CheckFolder(const Side& side) {
  const std::string named = std::string(side.role) + " folder " + side.given;
  std::error_code code;
  if (!fs::is_directory(side.folder, code)) {
    return fs::exists(side.folder, code) ? named + " is not a folder" : named + " does not exist";
  }
  if (!fs::is_directory(side.folder / "data", code)) return named + " has no data folder: it holds no game data";
  DataFileNotices notices;
  std::FILE* file = OpenDataFile(side.folder, "data/Players.txt", notices);
  if (file == nullptr) return named + " has no readable data/Players.txt: it holds no game data";
  std::fclose(file);
  return std::nullopt;
}

// Whether the two folders are one (the same path, or two names of it).
bool SameFolder(const Side& before, const Side& after) {
  std::error_code code;
  return fs::equivalent(before.folder, after.folder, code) && !code;
}

// Loads `side` into `store`. False, with a reason, when its character file could not be read.
bool LoadSide(const Side& side, StoreData& store, std::vector<std::string>& messages, std::ostream& err,
              std::string& error) {
  const LoadReport report = LoadAndReportDuplicates(side.folder, store, err);
  for (const std::string& message : report.messages) messages.push_back(GbkToUtf8(message));
  if (!report.charactersRead) {
    error = std::string(side.role) + " folder " + side.given + ": data/Players.txt could not be read";
    return false;
  }
  return true;
}

// Where the old version stays after a comparison, until the next one: tavrel-cli ends without
// emptying what it loaded (see main), and freeing a whole data set record by record would cost
// about a tenth of a load for nothing.
StoreData& KeptOldVersion() {
  static StoreData kept;
  return kept;
}

Side MakeSide(const char* role, const std::string& given) {
  std::error_code code;
  const fs::path typed = PathFromUtf8(given);  // a person's UTF-8, whatever the system's code page
  fs::path absolute = fs::absolute(typed, code);
  return {role, given, code ? typed : absolute};
}

}  // namespace

int RunDiffCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  if (std::optional<std::string> problem = CheckOptions(options)) return Usage(err, *problem);
  const Side before = MakeSide("OLD", options.arguments[0]);
  const Side after = MakeSide("NEW", options.arguments[1]);
  for (const Side* side : {&before, &after}) {
    if (std::optional<std::string> problem = CheckFolder(*side)) {
      err << "tavrel-cli: " << *problem << '\n';
      return kExitUsage;
    }
  }
  if (SameFolder(before, after)) {
    err << "tavrel-cli: OLD and NEW are the same folder (" << before.given << "): name two versions to compare\n";
    return kExitUsage;
  }

  std::vector<std::string> messages;
  std::string error;
  StoreData& oldData = KeptOldVersion();
  if (!LoadSide(before, oldData, messages, err, error)) {
    err << "tavrel-cli: " << error << '\n';
    return kExitUsage;
  }
  const size_t oldMessages = messages.size();
  // NEW goes into the process's store, as the window keeps the data it has loaded.
  StoreData& newData = CurrentStore();
  if (!LoadSide(after, newData, messages, err, error)) {
    err << "tavrel-cli: " << error << '\n';
    return kExitUsage;
  }
  VersionDiff diff = CompareVersions(oldData, newData);
  if (options.dropRule) AddDropChances(diff, oldData, newData, *options.dropRule);

  if (options.json) {
    DiffJson(before.given, after.given, diff, messages).Write(out);
    out << '\n';
  } else {
    WriteChangelog(out, diff, options.markdown ? ChangelogFormat::Markdown : ChangelogFormat::Text);
    for (size_t i = 0; i < messages.size(); ++i) {
      err << (i < oldMessages ? before.given : after.given) << ": " << messages[i] << '\n';
    }
  }
  return diff.Empty() ? kExitDone : kExitDiffers;
}

}  // namespace tavrel
