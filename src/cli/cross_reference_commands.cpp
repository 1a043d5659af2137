#include "cli/cross_reference_commands.h"

#include <string>
#include <vector>

#include "check/data_check.h"
#include "cli/command_folder.h"
#include "cli/cross_reference_output.h"
#include "cli/exit_status.h"
#include "cli/load_answer.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "views/source_trace.h"
#include "views/source_tree.h"

namespace tavrel {

namespace {

// The load of `folder` into the process's store, as the menu command runs it; the duplicate-id
// lines go to `err`. Returns the texts of the message boxes the window would show (UTF-8).
std::vector<std::string> Load(const std::filesystem::path& folder, std::ostream& err) {
  std::vector<std::string> messages;
  for (const std::string& message : LoadAndReportDuplicates(folder, CurrentStore(), err).messages) {
    messages.push_back(tavrel::GbkToUtf8(message));
  }
  return messages;
}

// The folder the command reads; nothing, after saying why on `err`, when --dir names no folder.
std::optional<std::filesystem::path> FolderToRead(const CliOptions& options, std::ostream& err) {
  std::string error;
  std::optional<std::filesystem::path> folder = CommandFolder(options, error);
  if (!folder) err << "tavrel-cli: " << error << '\n';
  return folder;
}

void WriteMessages(const std::vector<std::string>& messages, std::ostream& err) {
  for (const std::string& message : messages) err << message << '\n';
}

}  // namespace

// Keeps `levels` levels of bags: the bags of the last level kept lose what lies below them. A walk
// with a list of its own, whatever the depth.
void KeepLevels(SourceNodes& sources, int levels) {
  std::vector<std::pair<SourceNodes*, int>> open{{&sources, 1}};
  while (!open.empty()) {
    const auto [nodes, level] = open.back();
    open.pop_back();
    for (SourceBag& bag : nodes->inBags) {
      if (level >= levels) {
        bag.sources = {};
      } else {
        open.emplace_back(&bag.sources, level + 1);
      }
    }
  }
}

int RunSourcesCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> folder = FolderToRead(options, err);
  if (!folder) return kExitUsage;
  std::vector<std::string> messages = Load(*folder, err);
  const bool loadSpoke = !messages.empty();
  const std::string name = tavrel::Utf8ToGbk(options.arguments.at(0));
  SourcesAnswer answer = TraceItemSources(CurrentStore(), name);
  if (options.depth) KeepLevels(answer.sources, *options.depth);
  WriteMessages(messages, err);
  if (!answer.found) {
    // The not-found reason goes to standard error and, like every command's, last into "messages".
    messages.push_back("no item and no drop table has the name " + GbkToUtf8(name));
    err << "tavrel-cli: " << messages.back() << '\n';
  }
  if (options.json) {
    std::optional<EntryChanceFinder> chances;
    if (options.dropRule) chances.emplace(CurrentStore(), *options.dropRule, name);
    SourcesJson(name, answer.sources, messages, chances ? &*chances : nullptr).Write(out);
    out << '\n';
  } else if (answer.found) {
    WriteSourcesText(out, SourcesCaption(CurrentStore(), name), answer.sources,
                     options.depth.value_or(kSourceTextLevels));
  }
  return answer.found && !loadSpoke ? kExitDone : kExitNotFound;
}

int RunCheckCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> folder = FolderToRead(options, err);
  if (!folder) return kExitUsage;
  std::vector<std::string> messages = Load(*folder, err);
  const std::vector<Finding> findings = CheckData(CurrentStore(), *folder);
  std::vector<DropRuleFinding> ruleFindings;
  if (options.dropRule) ruleFindings = CheckDropRule(DropChances(CurrentStore(), *options.dropRule));
  const std::vector<DropRuleFinding>* ruled = options.dropRule ? &ruleFindings : nullptr;
  if (options.json) {
    CheckJson(findings, messages, ruled).Write(out);
    out << '\n';
  } else {
    WriteCheckText(out, findings, ruled);
  }
  WriteMessages(messages, err);
  return findings.empty() && ruleFindings.empty() && messages.empty() ? kExitDone : kExitFindings;
}

}  // namespace tavrel
