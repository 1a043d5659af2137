/*
 * Holds the table of commands that the help, the lookup by name and the argument checks read. A
 * command's entry carries its handler, its argument names, the restricted options it takes and its
 * help texts. FindCliCommand turns a typed word into an entry, while RefusedOption and
 * WrongArguments compare a parsed command line with that entry and return an error text, or
 * nothing when they find no objection. The error texts are put together from the same table, so
 * they follow it when a command is added or changed.
 */
#include "cli/command_table.h"

#include "cli/calc_command.h"
#include "cli/chance_commands.h"
#include "cli/cli_commands.h"
#include "cli/cross_reference_commands.h"
#include "cli/diff_command.h"
#include "cli/export_command.h"
#include "cli/export_site_command.h"

namespace tavrel {

namespace {

// The number is the width of the column for a command's words in the help. It has to exceed the
// longest words of the group, so the calculator has its own, 42 instead of 22. The order of the
// rows does not set the order of the headings, which follows the commands, but the first row is
// also what HelpGroupTextOf falls back on.
constexpr HelpGroupText kHelpGroups[] = {
    {HelpGroup::Lookups, "Commands (each first loads DIR/data, as the menu command 分析文件 does)", 22},
    {HelpGroup::CrossReferences, "Cross-references (also after loading DIR/data)", 22},
    {HelpGroup::Chances, "Chances (after loading DIR/data; each needs --drop-rule RULE, see below)", 22},
    {HelpGroup::Tables, "Tables for a spreadsheet (also after loading DIR/data)", 22},
    {HelpGroup::Site, "A web site for players (also after loading DIR/data)", 22},
    {HelpGroup::Comparison, "Version comparison (OLD and NEW are game folders, each holding data/; no --dir)", 22},
    {HelpGroup::Calculator, "Calculator (no game data needed)", 42},
};

// A handler that needs only the options.
template <int (*run)(const CliOptions&, std::ostream&, std::ostream&)>
int WithOptions(const CliCommand&, const CliOptions& options, std::ostream& out, std::ostream& err) {
  // The wrapped function is a template argument, so WithOptions<RunCheckCommand> is an ordinary
  // function with the signature of a handler and carries no state. The command entry it is called
  // with is dropped.
  return run(options, out, err);
}

// Passes on the words after the command and the JSON switch; the other options do not reach the
// calculator. Its words arrive unchecked, because the entry sets handlerChecksArguments.
int RunCalc(const CliCommand&, const CliOptions& options, std::ostream& out, std::ostream& err) {
  return RunCalcCommand(options.arguments, options.json, out, err);
}

// The options only some commands take, in the order they are refused, and how the refusal reads:
// WORDS VERB the commands that take them.
struct RestrictedOption {
  // The bit looked for in a command's `options` and `ignoredOptions`. One bit can stand for
  // several command-line options that are allowed together, as with --force and --title.
  CommandOption flag;
  // Tells whether at least one of the row's options was on the command line. The lambdas in the
  // table capture nothing, which is what lets them convert to this plain function pointer.
  bool (*given)(const CliOptions& options);
  // Names all the options of the row, so a lone --title is also refused with "--force and --title
  // are only for export-site".
  const char* words;
  const char* verb;
};
// The first row that applies decides the message, so for `--depth 2 --bag characters` the refusal
// is about --depth. An option without a row here, such as --json, --dir or --drop-rule, is not
// refused by RefusedOption, whatever the command. A new restricted option needs a row here and its
// bit in the entries of the commands that take it.
const RestrictedOption kRestrictedOptions[] = {
    {kTakesForceAndTitle, [](const CliOptions& o) { return o.force || o.title.has_value(); }, "--force and --title",
     "are only for"},
    {kTakesDepth, [](const CliOptions& o) { return o.depth.has_value(); }, "--depth", "is only for"},
    {kTakesSiteLimits, [](const CliOptions& o) { return o.maxFiles.has_value() || o.noDropPages || o.since; },
     "--max-files, --no-drop-pages and --since", "are only for"},
    {kTakesMarkdown, [](const CliOptions& o) { return o.markdown; }, "--markdown", "is only for"},
    {kTakesExplain, [](const CliOptions& o) { return o.explain; }, "--explain", "goes with"},
    {kTakesBag, [](const CliOptions& o) { return o.bag; }, "--bag", "is only for"},
    {kTakesUses, [](const CliOptions& o) { return o.uses.has_value() || o.seed.has_value(); }, "--uses and --seed",
     "are only for"},
};

// "a", "a and b", "a, b and c".
std::string NamesTaking(CommandOption flag) {
  // The names are collected first because the joining below has to know which one is last.
  std::vector<std::string> names;
  for (const CliCommand& command : CliCommands()) {
    // Looks at `options` alone: a command that merely ignores an option is not recommended for it.
    // For kTakesExplain this gives find-character and find-item, but not diff.
    if ((command.options & flag) != 0) names.push_back(command.name);
  }
  std::string text;
  for (size_t index = 0; index < names.size(); ++index) {
    // With two names, index 1 is the last and gets " and ". With three, index 1 gets a comma and
    // index 2 gets " and ". A single name gets no separator.
    if (index > 0) text += index + 1 == names.size() ? " and " : ", ";
    text += names[index];
  }
  return text;
}

// Words for the usage error in WrongArguments, which puts them after "takes". The largest number
// of arguments in the table is two, for diff; a command with three or more would be described by
// the default, so it would need a case of its own to state the number.
const char* CountWords(size_t count) {
  switch (count) {
    case 0: return "no argument";
    case 1: return "one argument";
    case 2: return "two arguments";
    default: return "more arguments";
  }
}

}  // namespace

// Returns a reference into the static table, never a copy: WriteCommands compares the addresses of
// two results to notice where a new group begins.
const HelpGroupText& HelpGroupTextOf(HelpGroup group) {
  for (const HelpGroupText& text : kHelpGroups) {
    if (text.group == group) return text;
  }
  // A group without a row gets the first heading, so there is a valid reference to return in this
  // case too. A new HelpGroup therefore needs its own row in kHelpGroups to appear under its own
  // heading.
  return kHelpGroups[0];
}

// The examples work on the sample set shipped in sample/data. To add a command, add its entry here
// (its place in the list is its place in --help, the manual page and the completion; the entries of
// one HelpGroup stand together) and write its handler: a CommandHandler, or a function of the
// options wrapped in WithOptions.
const std::vector<CliCommand>& CliCommands() {
  using S = Section;
  using G = HelpGroup;
  // The shared note of the lookup commands that take an argument, `drop` and `filter` included,
  // though theirs is called ID or INDEX. WrongArguments shows it in parentheses after the
  // command's form.
  constexpr const char* kNameOrText = "quote a NAME or TEXT with blanks";
  // Built on the first call and unchanged afterwards, so pointers and references to entries stay
  // valid. CalcFormulaNames and CalcUsageForms run during that first call and must not call
  // CliCommands themselves, which would enter the unfinished initialization again. Designated
  // initializers have to follow the order in which the members are declared, and a member left out
  // keeps its default. The entries handled by RunLookup also name their sections and a `show`
  // function; those wrapped in WithOptions, and calc, have neither.
  static const std::vector<CliCommand> commands = {
      {.name = "characters",
       .group = G::Lookups,
       .forms = {{.lines = {"every character, in file order"}, .example = "--dir sample characters"}},
       .handler = RunLookup,
       .sections = {S::CharacterList},
       .show = ShowNothingMore},
      {.name = "drop-ids",
       .group = G::Lookups,
       .forms = {{.lines = {"every drop table id, ascending"}, .example = "--dir sample drop-ids"}},
       .handler = RunLookup,
       .sections = {S::DropIdList},
       .show = ShowNothingMore},
      {.name = "character",
       .group = G::Lookups,
       .arguments = {"NAME"},
       .argumentNote = kNameOrText,
       .forms = {{.lines = {"a character's fields and places, its drop table and the status line"},
                  .example = "--dir sample character 邪恶恶鬼"}},
       .handler = RunLookup,
       .sections = {S::BasicInfo, S::DropInfo, S::Status},
       .show = ShowCharacter},
      {.name = "drop",
       .group = G::Lookups,
       .arguments = {"ID"},
       .argumentNote = kNameOrText,
       .forms = {{.lines = {"the items and probabilities of one drop table"}, .example = "--dir sample drop 171"}},
       .handler = RunLookup,
       .sections = {S::DropInfo},
       .checkArgument = CheckDropId,
       .show = ShowDropTable},
      {.name = "item",
       .group = G::Lookups,
       .arguments = {"NAME"},
       .argumentNote = kNameOrText,
       .forms = {{.lines = {"an item's properties, and the characters and lucky bags that drop it"},
                  .example = "--dir sample item 狂澜双钩改"}},
       .handler = RunLookup,
       .sections = {S::BasicInfo, S::DropCharacters, S::DropBags},
       .show = ShowItem},
      {.name = "bag",
       .group = G::Lookups,
       .arguments = {"NAME"},
       .argumentNote = kNameOrText,
       .forms = {{.lines = {"the drop table that a lucky bag opens into"}, .example = "--dir sample bag 百炼福袋"}},
       .handler = RunLookup,
       .sections = {S::DropInfo},
       .show = ShowLuckyBag},
      {.name = "find-character",
       .group = G::Lookups,
       .arguments = {"TEXT"},
       .argumentNote = kNameOrText,
       .options = kTakesExplain,
       .forms = {{.lines = {"characters whose name contains TEXT, or reads it in pinyin"},
                  .example = "--dir sample find-character 恶鬼"}},
       .handler = RunLookup,
       .sections = {S::DropCharacters},
       .show = SearchCharacters},
      {.name = "find-item",
       .group = G::Lookups,
       .arguments = {"TEXT"},
       .argumentNote = kNameOrText,
       .options = kTakesExplain,
       .forms = {{.lines = {"items whose name contains TEXT (letters in any case), or reads it in pinyin"},
                  .example = "--dir sample find-item 剑"}},
       .handler = RunLookup,
       .sections = {S::ItemList},
       .show = SearchItems},
      {.name = "filter",
       .group = G::Lookups,
       .arguments = {"INDEX"},
       .argumentNote = kNameOrText,
       .forms = {{.lines = {"items of one type; INDEX is the entry of the type filter (see below)"},
                  .example = "--dir sample filter 16"}},
       .handler = RunLookup,
       .sections = {S::ItemList},
       .checkArgument = CheckFilterIndex,
       .show = FilterItems},
      {.name = "sources",
       .group = G::CrossReferences,
       .arguments = {"NAME"},
       .argumentNote = "quote a NAME with blanks",
       .options = kTakesDepth,
       .synopsisOptions = "[--dir DIR] [--json] [--depth N]",
       .forms = {{.lines = {"where an item comes from: the characters that drop it (with the",
                            "probabilities and places) and the lucky bags that hold it, each bag",
                            "followed to whatever gives it, to any depth; a bag met again on its",
                            "own path is marked \"cycle\", one already followed \"repeat\"",
                            "--depth N follows N levels of bags (1: who gives it directly);",
                            "the bags of the last level are then given with nothing below",
                            "them. The text shows at most 12 characters and 12 bags of each",
                            "level, 10 levels (N with --depth N), and says how many lines it",
                            "left out (--json gives them all)"},
                  .example = "--dir sample sources 追风丹上品",
                  .status = {"status 1 when no item and no drop table has the NAME"}}},
       .handler = WithOptions<RunSourcesCommand>},
      {.name = "check",
       .group = G::CrossReferences,
       .usageErrorShowsForm = false,
       .forms = {{.lines = {"what in the data is broken, one finding per line (file:line, kind,",
                            "subject, detail), ordered by file and line, then the counts"},
                  .example = "--dir sample check",
                  .status = {"status 0 no finding, 1 findings; kinds: undecodable_text,",
                             "unknown_item (detail: the closest item names), missing_drop_table,",
                             "duplicate_drop_id, duplicate_name, unnamed_block, unknown_map,",
                             "unknown_office, unused_drop_table, bad_probability"}}},
       .handler = WithOptions<RunCheckCommand>},
      {.name = "chances",
       .group = G::Chances,
       .arguments = {"NAME"},
       .argumentNote = "quote a NAME with blanks",
       .options = kTakesBag,
       .synopsisOptions = "[--dir DIR] [--json] --drop-rule RULE [--bag]",
       .forms = {{.lines = {"what one kill of the character NAME gives (with --bag: one opening of",
                            "the lucky bag NAME) under the drop rule: every item, directly or",
                            "through bags to any depth, with its chance, about 1 in how many, and",
                            "the kills for 90 % (--json: the expected number, the kills for 50,",
                            "90 and 99 %, each way through bags with its share, and the chance of",
                            "nothing at all), by descending chance"},
                  .example = "--dir sample --drop-rule independent/10000 chances 邪恶恶鬼",
                  .status = {"status 1 when no character (bag) has the NAME or it has no drop",
                             "table; 2 without --drop-rule"}}},
       .handler = WithOptions<RunChancesCommand>},
      {.name = "farm",
       .group = G::Chances,
       .arguments = {"ITEM"},
       .argumentNote = "quote an ITEM with blanks",
       .synopsisOptions = "[--dir DIR] [--json] --drop-rule RULE",
       .forms = {{.lines = {"where best to get ITEM under the drop rule: every character and",
                            "lucky bag that gives it, directly or through bags, ranked by its",
                            "chance per kill (per opening), with the way of largest share and",
                            "the character's places"},
                  .example = "--dir sample --drop-rule independent/10000 farm 神威小盾",
                  .status = {"status 1 when no item and no drop table has the name; 2 without", "--drop-rule"}}},
       .handler = WithOptions<RunFarmCommand>},
      {.name = "simulate",
       .group = G::Chances,
       .arguments = {"NAME"},
       .argumentNote = "quote a NAME with blanks",
       .options = kTakesBag | kTakesUses,
       .synopsisOptions = "[--dir DIR] [--json] --drop-rule RULE [--bag] [--uses N] [--seed N]",
       .forms = {{.lines = {"rolls N kills of the character NAME (with --bag: N openings of the",
                            "lucky bag) the way the drop rule reads the tables, every bag",
                            "obtained opened in turn, and prints how often each item came",
                            "(N 1000000 and seed 1 unless given; the same seed, the same rolls)"},
                  .example = "--dir sample --drop-rule one/10000 simulate --uses 100000 邪恶恶鬼",
                  .status = {"as chances"}}},
       .handler = WithOptions<RunSimulateCommand>},
      {.name = "export",
       .group = G::Tables,
       .arguments = {"OUT"},
       .argumentType = ArgumentType::Folder,
       .argumentNote = "the folder to write the tables into",
       .forms = {{.lines = {"the data as tables in the folder OUT (made if missing; its other",
                            "files stay): characters.csv (name, line, drop id, then one column",
                            "per field key, in order of first use), items.csv (name, file,",
                            "line, type name, a lucky bag's drop id, then the fields), drops.csv",
                            "(drop id, item, probability: one row per entry) and sources.csv",
                            "(item, kind character or bag, source, drop id, probability: who",
                            "gives each item directly). Values read as the window shows them;",
                            "a key a record repeats holds one line per value. Headers read",
                            "\"label (key)\", or the key alone where it has no label. UTF-8 with",
                            "a byte order mark, CR LF line ends, quotes where a value needs",
                            "them. With --json: characters.json, items.json, drops.json and",
                            "sources.json instead, arrays of objects with the record's fields",
                            "in \"fields\". Prints each file written and its rows. The files",
                            "are written beside OUT first and put in place only when all are", "whole"},
                  .example = "--dir sample export sample-tables",
                  .status = {"status 1 when OUT is not a folder or cannot be written"}}},
       .handler = WithOptions<RunExportCommand>},
      {.name = "export-site",
       .group = G::Site,
       .arguments = {"OUT"},
       .argumentType = ArgumentType::Folder,
       .argumentNote = "the folder to write the site into",
       .options = kTakesForceAndTitle | kTakesSiteLimits,
       .synopsisOptions =
           "[--dir DIR] [--json] [--force] [--title TEXT] [--max-files N] [--no-drop-pages] [--since OLD]",
       .forms = {{.lines = {"a static site in the folder OUT (made if missing) that any web host,",
                            "or the folder opened from disk, serves: index.html with a search",
                            "as you type over every character, item and lucky bag name (in",
                            "characters or pinyin, as find-item) and the lists of characters,",
                            "items by type, lucky bags and drop tables; a page per character,",
                            "item, lucky bag and drop table showing what the window shows, every",
                            "name linked; data.json with the same records and the search index.",
                            "A page keeps its address when the data changes elsewhere",
                            "(character/NAME.html, the second of a name NAME~2.html). Progress",
                            "goes to standard error, the summary (pages, size, time) to standard",
                            "output. The site is written beside OUT and put in place whole; a",
                            "site written there before is replaced, a folder holding other",
                            "files is refused unless --force (its files are then kept);",
                            "--title TEXT names the site in its pages' titles; --max-files N",
                            "refuses, before writing, a site of more than N files (a host's",
                            "limit), saying how many it needs; --no-drop-pages gives no drop",
                            "table a page of its own (its entries are on its owners' pages);",
                            "--since OLD (an older game folder) adds patch notes, 更新.html,",
                            "with what changed since OLD, above the notes written before"},
                  .example = "--dir sample export-site sample-site",
                  .status = {"status 1 when OUT is not a folder, holds other files, or cannot", "be written"}}},
       .handler = WithOptions<RunExportSiteCommand>},
      {.name = "diff",
       .group = G::Comparison,
       .arguments = {"OLD", "NEW"},
       .argumentType = ArgumentType::Folder,
       .argumentNote = "the two game folders",
       .options = kTakesMarkdown,
       .ignoredOptions = kTakesExplain,  // as it always has: `--explain diff` compares
       .synopsisOptions = "[--json | --markdown]",
       .forms = {{.lines = {"what changed from OLD to NEW: characters and items added, removed",
                            "and changed (each changed field with its old and new values), and",
                            "the items each character and lucky bag drops differently; as a",
                            "changelog under the headings 新增角色 删除角色 角色属性变化 新增物品",
                            "删除物品 物品属性变化 掉落变化, or with --markdown as Markdown",
                            "for example tavrel-cli --markdown diff 1.0 1.1 (two game folders)"},
                  .status = {"status 0 nothing differs, 1 something does, 2 a folder without",
                             "data/Players.txt (or OLD and NEW the same folder)"}}},
       .handler = WithOptions<RunDiffCommand>},
      {.name = "calc",
       .group = G::Calculator,
       .handlerChecksArguments = true,
       .firstWords = CalcFormulaNames(),
       .forms = CalcUsageForms(),
       .handler = RunCalc},
  };
  // The same vector on each call, which is what allows FindCliCommand to hand out pointers into
  // it.
  return commands;
}

// Returns the entry whose name equals `name` exactly, upper and lower case being different, or
// null. An empty name matches no entry, so a command line without a command gives null as well.
const CliCommand* FindCliCommand(std::string_view name) {
  for (const CliCommand& command : CliCommands()) {
    // Compares the characters, not the pointers, because one side is a string_view. The address
    // stays valid after the return, as the loop variable is a reference into the static list.
    if (name == command.name) return &command;
  }
  return nullptr;
}

// The words at the start of a usage line. A form with words of its own keeps them; otherwise they
// are the command's name and its argument names, so diff gives "diff OLD NEW" and check gives
// "check".
std::string FormWords(const CliCommand& command, const UsageForm& form) {
  if (!form.words.empty()) return form.words;
  std::string words = command.name;
  // The std::string is needed: a literal and a const char* cannot be added to each other.
  for (const char* argument : command.arguments) words += std::string(" ") + argument;
  return words;
}

// Returns the refusal for the first restricted option that was given but is not accepted by the
// command, or nothing. `characters --depth 2` gives "--depth is only for sources". `command` may
// be null when none is known; every restricted option that was given is then refused.
std::optional<std::string> RefusedOption(const CliCommand* command, const CliOptions& options) {
  for (const RestrictedOption& option : kRestrictedOptions) {
    // The null test has to come first, as the rest reads the entry. Ignored options count as taken
    // here, which is why `--explain diff` passes although the refusal text for --explain does not
    // name diff.
    const bool taken = command != nullptr && ((command->options | command->ignoredOptions) & option.flag) != 0;
    // Both parts are needed: an option that was not given is no reason to refuse, even when the
    // command could not take it.
    if (option.given(options) && !taken) {
      return std::string(option.words) + ' ' + option.verb + ' ' + NamesTaking(option.flag);
    }
  }
  return std::nullopt;
}

// Returns a one-line usage error, or nothing when the arguments may go to the handler. The number
// of arguments is checked before their content, so a command's own check does not run on a wrong
// number of words.
std::optional<std::string> WrongArguments(const CliCommand& command, const std::vector<std::string>& arguments) {
  // Set for calc, whose entry lists no arguments; without this exit the count below would refuse
  // any word after `calc`.
  if (command.handlerChecksArguments) return std::nullopt;
  if (arguments.size() != command.arguments.size()) {
    std::string error = std::string(command.name) + " takes " + CountWords(command.arguments.size());
    // For check the message ends here, as "check takes no argument", because its form would add
    // nothing but the name again.
    if (!command.usageErrorShowsForm) return error;
    // The empty form makes FormWords build the words from the entry's arguments. `diff` with a
    // single folder gives "diff takes two arguments: diff OLD NEW (the two game folders)".
    error += ": " + FormWords(command, UsageForm{});
    // The note explains the arguments, so it is left out for a command that has none.
    if (command.argumentNote != nullptr && !command.arguments.empty()) {
      error += std::string(" (") + command.argumentNote + ')';
    }
    return error;
  }
  // Only the first argument is checked; the commands with a check, drop and filter, take just one.
  // The test for an empty list protects arguments[0] should a command without arguments ever be
  // given a check. The result of the check is passed on as it is, nothing meaning that the
  // argument is accepted.
  if (command.checkArgument != nullptr && !arguments.empty()) return command.checkArgument(arguments[0]);
  return std::nullopt;
}

}  // namespace tavrel
