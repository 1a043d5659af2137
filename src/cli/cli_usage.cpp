/*
 * Writes the long help, the short usage text and the sentence of exit statuses. The texts come
 * from tables: the commands from CliCommands, the options from OptionHelps, the statuses from
 * kExitStatuses, so a new entry in one of them shows up here without a change to the writers.
 * WriteHelp calls the section writers one after another, and each starts with its own blank line
 * or heading. WriteShortUsage shares the synopsis with it.
 */
#include "cli/cli_usage.h"

#include <iomanip>
#include <string>

#include "cli/command_table.h"
#include "cli/exit_status.h"
#include "platform/text_codec.h"
#include "views/item_type_filter.h"

namespace tavrel {

namespace {

// The usage lines: every command's, then those of the commands that show their own options.
void WriteSynopsis(std::ostream& out) {
  // This general line stands for the commands whose synopsisOptions is null; the loop below adds
  // lines for the others.
  out << "usage: tavrel-cli [--dir DIR] [--json] [--explain] COMMAND [ARGUMENT]\n";
  for (const CliCommand& command : CliCommands()) {
    if (command.synopsisOptions == nullptr) continue;
    for (const UsageForm& form : command.forms) {
      out << "       tavrel-cli " << command.synopsisOptions << ' ' << FormWords(command, form) << '\n';
    }
  }
}

// Counts the padded option column without the two blanks before it, so help texts start after 14
// characters.
constexpr int kOptionWidth = 12;

// "--dir DIR" has 9 characters and is padded to 12, with its text on the same line.
// "--no-drop-pages" has 15, so it gets its own line and its text starts on the next one, in the
// same column.
void WriteOptions(std::ostream& out) {
  out << "\nOptions:\n";
  for (const OptionHelp& option : OptionHelps()) {
    // An option as wide as its column or wider stands on a line of its own above its text.
    const bool ownLine = std::string_view(option.shown).size() >= static_cast<size_t>(kOptionWidth);
    if (ownLine) out << "  " << option.shown << '\n';
    for (size_t index = 0; index < option.lines.size(); ++index) {
      // setw holds for the next output only, so it is set again on each line. An empty first
      // column still becomes 12 blanks, which keeps the later lines of a text aligned.
      out << "  " << std::left << std::setw(kOptionWidth) << (index == 0 && !ownLine ? option.shown : "")
          << option.lines[index] << '\n';
    }
  }
}

// One usage line of a command: its words, then its text, example and status under one another.
void WriteForm(std::ostream& out, const std::string& words, const UsageForm& form, int width) {
  // Two blanks plus the column: with a width of 22 the later lines start after 24 blanks, right
  // under the first line's text.
  const std::string indent = "  " + std::string(static_cast<size_t>(width), ' ');
  // setw pads but does not cut, so a group's width must exceed its longest words: 22 leaves room
  // for the 19 characters of "find-character TEXT". A form without lines still prints its words.
  out << "  " << std::left << std::setw(width) << words << (form.lines.empty() ? "" : form.lines[0]) << '\n';
  for (size_t index = 1; index < form.lines.size(); ++index) out << indent << form.lines[index] << '\n';
  if (!form.example.empty()) out << indent << "e.g. tavrel-cli " << form.example << '\n';
  for (const std::string& line : form.status) out << indent << line << '\n';
}

// The commands under their groups' headings, in the table's order.
void WriteCommands(std::ostream& out) {
  // Null before the first command, so the first heading is printed without a special case.
  const HelpGroupText* group = nullptr;
  for (const CliCommand& command : CliCommands()) {
    const HelpGroupText& own = HelpGroupTextOf(command.group);
    // Compares addresses, which works because HelpGroupTextOf returns references into one static
    // table. Commands of a group must stand together in the command table, or the heading would be
    // printed again.
    if (&own != group) {
      group = &own;
      out << '\n' << group->heading << ":\n";
    }
    for (const UsageForm& form : command.forms) WriteForm(out, FormWords(command, form), form, group->wordsWidth);
  }
}

// The entries of the window's item-type filter, the list it fills at start-up.
void WriteFilterEntries(std::ostream& out) {
  out << "\nINDEX of filter:";
  const std::vector<std::string>& entries = ItemTypeFilterChoices();
  for (size_t index = 0; index < entries.size(); ++index) {
    // A new line begins before the entries 0, 6, 12 and so on, giving six entries to a line. The
    // printed index is the position in the list, counted from 0.
    out << (index % 6 == 0 ? "\n  " : "  ") << index << ' ' << tavrel::GbkToUtf8(entries[index]);
  }
  out << '\n';
}

// "Exit status: " and each status with its meaning, a status never split across two lines.
void WriteExitStatuses(std::ostream& out) {
  // The longest line allowed, counted in bytes without the line end.
  constexpr size_t kWidth = 100;
  std::string line = "Exit status:";
  for (const ExitStatusMeaning& status : kExitStatuses) {
    // The last status is recognized by its address, so the loop variable has to be a reference; a
    // copy would never match and the list would end in ";" instead of ".".
    const bool last = &status == &kExitStatuses[std::size(kExitStatuses) - 1];
    const std::string item = std::to_string(status.status) + ' ' + status.meaning + (last ? "." : ";");
    // The 1 is the blank before the item. After "Exit status:", 12 characters, an item of 87 still
    // fits, as 12 + 1 + 87 = 100; one of 88 starts a new line.
    if (line.size() + 1 + item.size() > kWidth) {
      out << line << '\n';
      line = item;
    } else {
      line += ' ' + item;
    }
  }
  // The loop prints a line only when the next item does not fit, so the last one is still waiting
  // here.
  out << line << '\n';
}

}  // namespace

// The filter entries come after the commands because the text of `filter` points to them with "see
// below".
void WriteHelp(std::ostream& out) {
  WriteSynopsis(out);
  out << "\nLooks up the game data in DIR/data (default: the current folder) the way the Tavrel window\n"
         "does, and prints what the window would show: each list under its label in the window, one\n"
         "line per entry, columns separated by a tab. Arguments are UTF-8; so is everything printed.\n";
  WriteOptions(out);
  WriteCommands(out);
  WriteFilterEntries(out);
  out << "\nSearching (find-character, find-item, and the window's 搜索角色, 搜索物品): TEXT is found in\n"
         "a name as typed; traditional characters are simplified first (殭屍 finds 僵尸王); letters also\n"
         "read the name in pinyin without tones, in full (jiangshi), by initials (js) or mixed (jshi),\n"
         "the last syllable perhaps cut short (tieji finds 铁甲), every reading of a character counting\n"
         "(长: chang, zhang), ü typed v or u. e.g. tavrel-cli --dir sample --explain find-item kl\n";
  out << "\nMessage box texts go to standard error (in --json also into \"messages\").\n";
  WriteExitStatuses(out);
}

// Lists the bare command names on one line and leaves the explanations to --help.
void WriteShortUsage(std::ostream& err) {
  WriteSynopsis(err);
  err << "commands:";
  for (const CliCommand& command : CliCommands()) err << ' ' << command.name;
  err << "\ntavrel-cli --help explains each command.\n";
}

// The same statuses as in the help, but unwrapped and without a heading, so the caller can place
// the sentence in its own text.
std::string ExitStatusText() {
  std::string text;
  for (const ExitStatusMeaning& status : kExitStatuses) {
    if (!text.empty()) text += "; ";
    text += std::to_string(status.status) + ' ' + status.meaning;
  }
  return text + '.';
}

// The options as --help lists them: the words in the first column, then the text.
const std::vector<OptionHelp>& OptionHelps() {
  static const std::vector<OptionHelp> options = {
      {"--dir", "--dir DIR", true, {"the folder whose data sub-folder holds the game files"}},
      {"--json",
       "--json",
       false,
       {"print one JSON object instead: the lists shown, and \"messages\", the texts of",
        "every message box in order. Beside \"basic_info\" (the rows as shown),",
        "\"basic_info_fields\" gives each row as {\"key\", \"label\", \"value\", \"raw\"}:",
        "the record's key (rows showing a field), the row as shown, and the value",
        "before it was put into words (only where that differs: \"sexMALE\" for 男);",
        "a map of sources gives its symbol as \"raw\" beside its \"name\""}},
      {"--explain",
       "--explain",
       false,
       {"find-character and find-item: after each name, how it matched (text,",
        "traditional, pinyin, initials) and the reading that matched; with --json",
        "the searches always add \"matches\": [{\"name\", \"match\", \"reading\"}]"}},
      {"--markdown", "--markdown", false, {"diff only: the changelog as Markdown (headings and lists)"}},
      {"--force", "--force", false, {"export-site only: write into a folder that holds other files"}},
      {"--title", "--title", true, {"export-site only: --title TEXT names the site (default 掉落资料库)"}},
      {"--depth", "--depth", true, {"sources only: --depth N follows N levels of lucky bags (default: all)"}},
      {"--drop-rule",
       "--drop-rule",
       true,
       {"--drop-rule RULE: how the server reads a drop table's numbers, which the",
        "data does not say. independent/N: each entry is rolled on its own, an entry",
        "with number p gives its item with chance min(p, N) / N; one/N: one roll",
        "0 <= r < N per kill (opening), the entries take consecutive ranges of their",
        "numbers in table order, what is past N gets only what is left of it;",
        "weighted: exactly one entry, with chance p / the table's sum. N is a whole",
        "number from 1 to 2147483647, a negative number counts as 0. A lucky bag",
        "obtained is opened, once per bag, to any depth. Needed by chances, farm",
        "and simulate; with it drop, character, bag, item and sources add each",
        "entry's \"chance\" in --json, check adds its findings in players' terms",
        "(sum_over_n, mostly_nothing, bag_only_itself), export adds a chance",
        "column, diff and export-site show chances. Without it no chance is shown"}},
      {"--bag", "--bag", false, {"chances and simulate: NAME is a lucky bag (one opening), not a character"}},
      {"--uses", "--uses", true, {"simulate only: --uses N rolls N uses (default 1000000)"}},
      {"--seed", "--seed", true, {"simulate only: --seed N starts the rolls from N (default 1)"}},
      {"--max-files", "--max-files", true, {"export-site only: --max-files N refuses a site of more than N files"}},
      {"--no-drop-pages", "--no-drop-pages", false, {"export-site only: no page of its own for each drop table"}},
      {"--since", "--since", true, {"export-site only: --since OLD adds patch notes against the game folder OLD"}},
      {"--help", "--help", false, {"this help"}},
      {"--version", "--version", false, {"the version and the commit the program was built from"}},
      {"--", "--", false, {"ends the options (for a NAME that starts with --)"}},
  };
  // The list is built on the first call and kept until the program ends, so callers may hold on to
  // the reference.
  return options;
}

}  // namespace tavrel
