#include "cli/cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/cli_sections.h"
#include "cli/cli_usage.h"
#include "cli/command_folder.h"
#include "cli/command_table.h"
#include "cli/exit_status.h"
#include "cli/load_answer.h"
#include "cli/search_explanation.h"
#include "platform/text_codec.h"
#include "resources/version.h"
#include "store/current_store.h"
#include "store/text_helpers.h"
#include "views/drop_chances.h"

namespace tavrel {

namespace {

// What one lookup showed: the controls its action wrote, and every message box in order.
// The sections are read whatever happened, so JSON always carries every key of the command.
struct LookupAnswer {
  std::vector<SectionContent> sections;
  std::vector<std::string> messages;  // UTF-8; a not-found reason is the last one
  std::optional<std::string> missing;
  bool answered = false;  // the action showed what it was asked for: no message, nothing missing
  bool search = false;    // a name search: `matches` says how each name listed matched
  std::vector<SearchMatchText> matches;
};

int UsageError(std::ostream& err, const std::string& reason) {
  err << "tavrel-cli: " << reason << '\n';
  WriteShortUsage(err);
  return kExitUsage;
}

// The load, as the menu command does it, then the command's action on what the window shows.
LookupAnswer Lookup(const CliCommand& command, const std::filesystem::path& folder, const std::string& argumentUtf8,
                    std::ostream& err) {
  // Into the process's store, which ends with the process (see main).
  StoreData& store = CurrentStore();
  const LoadReport report = LoadAndReportDuplicates(folder, store, err);
  LookupView view = ViewAfterLoad(store, report);
  view.messages = report.messages;

  LookupAnswer answer;
  answer.missing = command.show(view, tavrel::Utf8ToGbk(argumentUtf8));
  answer.search = IsNameSearch(command);
  for (const FoundName& found : view.searchMatches) answer.matches.push_back(DescribeMatch(found));
  // A handler that shows a message changes nothing, so there is nothing of its own to print as
  // text; JSON still shows what the controls hold.
  const bool actionSpoke = view.messages.size() > report.messages.size();
  answer.answered = (!answer.missing || view.shownThoughMissing) && !actionSpoke;
  for (Section section : command.sections) answer.sections.push_back(ReadSection(view, section));
  for (const std::string& message : view.messages) answer.messages.push_back(tavrel::GbkToUtf8(message));
  if (answer.missing) answer.messages.push_back(*answer.missing);
  return answer;
}

void WriteText(const LookupAnswer& answer, bool explain, std::ostream& out, std::ostream& err) {
  if (answer.answered) {
    for (size_t index = 0; index < answer.sections.size(); ++index) {
      if (index > 0) out << '\n';
      if (explain && answer.search) {
        WriteSectionText(out, ExplainedSection(answer.sections[index], answer.matches));
      } else {
        WriteSectionText(out, answer.sections[index]);
      }
    }
  }
  // The not-found reason is said below, in the program's own voice.
  const size_t boxes = answer.messages.size() - (answer.missing ? 1 : 0);
  for (size_t index = 0; index < boxes; ++index) err << answer.messages[index] << '\n';
}

// Under a drop rule, each drop row [item, probability] gains its entry's chance: [item,
// probability, chance].
JsonValue DropRowsWithChances(const SectionContent& content, const DropRule& rule) {
  DropTable table;
  for (const std::vector<std::string>& row : content.rows) table.entries.push_back({{}, ReadDecimal(row.at(1))});
  const std::vector<double> chances = EntryChances(rule, table);
  JsonValue rows = JsonValue::Array();
  for (size_t i = 0; i < content.rows.size(); ++i) {
    rows.Append(JsonValue::Array()
                    .Append(JsonValue::String(content.rows[i][0]))
                    .Append(JsonValue::String(content.rows[i][1]))
                    .Append(JsonValue::Number(chances[i])));
  }
  return rows;
}

// Under a drop rule, the item's characters and bags gain the chance of the item per kill (per
// opening), as farm computes it: [F, ...] beside the names, 0 where the rule gives nothing.
JsonValue SourceChances(const SectionContent& content, const FarmAnswer& farm, bool bags) {
  JsonValue chances = JsonValue::Array();
  for (const std::vector<std::string>& row : content.rows) {
    const std::string name = tavrel::Utf8ToGbk(row.at(0));
    double chance = 0;
    for (const FarmSource& source : farm.sources) {
      if (source.bag == bags && source.source == name) chance = std::max(chance, source.chance);
    }
    chances.Append(JsonValue::Number(chance));
  }
  return chances;
}

void WriteJson(const LookupAnswer& answer, const std::optional<DropRule>& rule, const std::string& argumentGbk,
               std::ostream& out) {
  JsonValue object = JsonValue::Object();
  std::optional<FarmAnswer> farm;
  for (const SectionContent& section : answer.sections) {
    if (!rule) {
      SetSectionJson(object, section);
    } else if (section.section == Section::DropInfo) {
      object.Set(SectionJsonKey(section.section), DropRowsWithChances(section, *rule));
    } else if (section.section == Section::DropCharacters || section.section == Section::DropBags) {
      SetSectionJson(object, section);
      if (!farm) farm = DropChances(CurrentStore(), *rule).Farm(argumentGbk);
      const bool bags = section.section == Section::DropBags;
      object.Set(bags ? "drop_bag_chances" : "drop_character_chances", SourceChances(section, *farm, bags));
    } else {
      SetSectionJson(object, section);
    }
  }
  if (answer.search) object.Set("matches", MatchesJson(answer.matches));
  object.Set("messages", JsonValue::StringArray(answer.messages));
  object.Write(out);
  out << '\n';
}

}  // namespace

int RunLookup(const CliCommand& command, const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::string folderError;
  const std::optional<std::filesystem::path> folder = CommandFolder(options, folderError);
  if (!folder) {
    err << "tavrel-cli: " << folderError << '\n';
    return kExitUsage;
  }
  const std::string argument = options.arguments.empty() ? std::string() : options.arguments[0];
  const LookupAnswer answer = Lookup(command, *folder, argument, err);
  if (options.json) {
    // find-character lists characters under the same control: no chances there.
    const bool chances = options.dropRule && !IsNameSearch(command);
    WriteJson(answer, chances ? options.dropRule : std::nullopt, tavrel::Utf8ToGbk(argument), out);
  } else {
    WriteText(answer, options.explain, out, err);
  }
  if (answer.missing) err << "tavrel-cli: " << *answer.missing << '\n';
  return answer.missing || !answer.messages.empty() ? kExitNotFound : kExitDone;
}

namespace {

// Every command through the table: its options and arguments checked as its entry says, then
// its handler.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) return UsageError(err, parsed.error);
  const CliOptions& options = parsed.options;
  if (options.help) {
    WriteHelp(out);
    return kExitDone;
  }
  if (options.version) {
    out << VersionLine("tavrel-cli") << '\n';
    return kExitDone;
  }
  if (options.command.empty()) return UsageError(err, "no command given");
  const CliCommand* command = FindCliCommand(options.command);
  if (std::optional<std::string> refused = RefusedOption(command, options)) return UsageError(err, *refused);
  if (command == nullptr) return UsageError(err, "unknown command " + options.command);
  if (std::optional<std::string> problem = WrongArguments(*command, options.arguments)) {
    return UsageError(err, *problem);
  }
  return command->handler(*command, options, out, err);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const int status = RunCommandLine(args, out, err);
  // An answer that did not reach its reader (a full disk, a closed standard output) is a failure,
  // whatever the command found.
  errno = 0;
  out.flush();
  if (!out) {
    err << "tavrel-cli: the answer could not be written to standard output";
    if (errno != 0) err << ": " << std::strerror(errno);
    err << '\n';
    return kExitWriteFailed;
  }
  return status;
}

}  // namespace tavrel
