#pragma once
// tavrel-cli's commands, every one in one table: its arguments, the options it takes, its usage
// lines and help, and the function that runs it. The dispatch and its usage errors, --help, the
// manual page and the bash completion are all written from this table, so a command is added by
// adding its entry to CliCommands() (command_table.cpp) and its handler.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_sections.h"

namespace tavrel {

// The parts of --help (and of the manual page's COMMANDS) that commands are listed under, in the
// order of the help.
enum class HelpGroup { Lookups, CrossReferences, Chances, Tables, Site, Comparison, Calculator };

struct HelpGroupText {
  HelpGroup group;
  const char* heading;  // the help's heading line, without its ':'
  int wordsWidth;       // the column the usage words are padded to
};
const HelpGroupText& HelpGroupTextOf(HelpGroup group);

// One usage line of a command as --help explains it, each text in the lines --help wraps it to.
struct UsageForm {
  std::string words = {};                // "calc weapon LEVEL ENH"; empty: the name, then the arguments
  std::vector<std::string> lines = {};   // what it does
  std::string example = {};              // the words after "tavrel-cli"; empty: no example
  std::vector<std::string> status = {};  // what its exit status tells ("status 1 when ..."), if anything
};

// What a command's arguments are, for the completion.
enum class ArgumentType { Text, Folder };

// The options only some commands take; --dir, --json and --help are there for every command.
enum CommandOption : unsigned {
  kTakesExplain = 1u << 0,
  kTakesMarkdown = 1u << 1,
  kTakesForceAndTitle = 1u << 2,
  kTakesDepth = 1u << 3,
  kTakesSiteLimits = 1u << 4,  // --max-files, --no-drop-pages
  kTakesBag = 1u << 5,         // --bag
  kTakesUses = 1u << 6,        // --uses and --seed
};

struct CliCommand;
// Runs the command, its arguments and options checked as the table says; returns an ExitStatus.
using CommandHandler = int (*)(const CliCommand& command, const CliOptions& options, std::ostream& out,
                               std::ostream& err);

struct CliCommand {
  const char* name = nullptr;
  HelpGroup group = HelpGroup::Lookups;
  // The arguments' names, in order ("OLD", "NEW"): the command takes exactly these, which the
  // dispatch checks before the handler runs unless `handlerChecksArguments`.
  std::vector<const char*> arguments = {};
  ArgumentType argumentType = ArgumentType::Text;
  // The usage error of a wrong count: "sources takes one argument: sources NAME (quote a NAME with
  // blanks)", the form left out when not `usageErrorShowsForm` ("check takes no argument").
  const char* argumentNote = nullptr;
  bool usageErrorShowsForm = true;
  bool handlerChecksArguments = false;       // calc: each formula takes arguments of its own
  std::vector<std::string> firstWords = {};  // what the first argument may be (calc's formulas)
  unsigned options = 0;                      // CommandOption flags
  unsigned ignoredOptions = 0;               // CommandOption flags it lets pass without using them
  // The options its own usage line shows before its words ("[--json | --markdown]"); null: the
  // command is in the common usage line only.
  const char* synopsisOptions = nullptr;
  std::vector<UsageForm> forms = {};  // one per usage line
  CommandHandler handler = nullptr;
  // A lookup's, for RunLookup: the window's controls it prints, the check of its argument before
  // anything is loaded (a usage error, or nothing), and the window's action on `view`
  // (ViewAfterLoad), a message box's text going into its messages, which returns what it could not
  // find (UTF-8), or nothing.
  std::vector<Section> sections = {};
  std::optional<std::string> (*checkArgument)(std::string_view argumentUtf8) = nullptr;
  std::optional<std::string> (*show)(LookupView& view, const std::string& argumentGbk) = nullptr;
};

// Every command, in the order of the help.
const std::vector<CliCommand>& CliCommands();
const CliCommand* FindCliCommand(std::string_view name);

// The usage line's words: the form's own, or the command's name and its arguments' names.
std::string FormWords(const CliCommand& command, const UsageForm& form);

// The usage error for `options` given to `command` (null: a name no command has) when the command
// does not take one of them ("--markdown is only for diff"), or nothing.
std::optional<std::string> RefusedOption(const CliCommand* command, const CliOptions& options);
// The usage error for arguments the command does not take, or nothing.
std::optional<std::string> WrongArguments(const CliCommand& command, const std::vector<std::string>& arguments);

}  // namespace tavrel
