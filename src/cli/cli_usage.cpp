#include "cli/cli_usage.h"

#include <iomanip>
#include <string>

#include "cli/cli_commands.h"
#include "platform/text_codec.h"
#include "views/item_type_filter.h"

namespace tavrel {

namespace {

constexpr const char* kSynopsis =
    "usage: tavrel-cli [--dir DIR] [--json] [--explain] COMMAND [ARGUMENT]\n"
    "       tavrel-cli [--dir DIR] [--json] [--depth N] sources NAME\n"
    "       tavrel-cli [--dir DIR] [--json] [--force] [--title TEXT] export-site OUT\n"
    "       tavrel-cli [--json | --markdown] diff OLD NEW\n";

// The calculator's commands, answered without loading any game data.
struct CalcLine {
  const char* words;
  const char* summary;
  const char* example;
};
constexpr CalcLine kCalcLines[] = {
    {"calc weapon LEVEL ENH", "weapon enhancement", "calc weapon 40 5"},
    {"calc armor LEVEL ENH", "armor enhancement", "calc armor 40 5"},
    {"calc healing JOB INT SPIRIT ATTACK PROF", "healing spell; JOB 0 or 1, PROF 10 or 15",
     "calc healing 1 120 80 300 15"},
};

std::string CommandWords(const CliCommand& command) {
  std::string words = command.name;
  if (command.argumentName != nullptr) words += std::string(" ") + command.argumentName;
  return words;
}

// sources and check answer from the store rather than from a window's lists.
void WriteCrossReferences(std::ostream& out) {
  out << "\nCross-references (also after loading DIR/data):\n"
         "  sources NAME          where an item comes from: the characters that drop it (with the\n"
         "                        probabilities and places) and the lucky bags that hold it, each bag\n"
         "                        followed to whatever gives it, to any depth; a bag met again on its\n"
         "                        own path is marked \"cycle\", one already followed \"repeat\"\n"
         "                        --depth N follows N levels of bags (1: who gives it directly);\n"
         "                        the bags of the last level are then given with nothing below\n"
         "                        them. The text shows at most 12 characters and 12 bags of each\n"
         "                        level, 10 levels (N with --depth N), and says how many lines it\n"
         "                        left out (--json gives them all)\n"
         "                        e.g. tavrel-cli --dir sample sources 追风丹上品\n"
         "                        status 1 when no item and no drop table has the NAME\n"
         "  check                 what in the data is broken, one finding per line (file:line, kind,\n"
         "                        subject, detail), ordered by file and line, then the counts\n"
         "                        e.g. tavrel-cli --dir sample check\n"
         "                        status 0 no finding, 1 findings; kinds: undecodable_text,\n"
         "                        unknown_item (detail: the closest item names), missing_drop_table,\n"
         "                        duplicate_drop_id, duplicate_name, unnamed_block, unknown_map,\n"
         "                        unknown_office, unused_drop_table, bad_probability\n";
}

// export writes files rather than answering on standard output.
void WriteExport(std::ostream& out) {
  out << "\nTables for a spreadsheet (also after loading DIR/data):\n"
         "  export OUT            the data as tables in the folder OUT (made if missing; its other\n"
         "                        files stay): characters.csv (name, line, drop id, then one column\n"
         "                        per field key, in order of first use), items.csv (name, file,\n"
         "                        line, type name, a lucky bag's drop id, then the fields), drops.csv\n"
         "                        (drop id, item, probability: one row per entry) and sources.csv\n"
         "                        (item, kind character or bag, source, drop id, probability: who\n"
         "                        gives each item directly). Values read as the window shows them;\n"
         "                        a key a record repeats holds one line per value. Headers read\n"
         "                        \"label (key)\", or the key alone where it has no label. UTF-8 with\n"
         "                        a byte order mark, CR LF line ends, quotes where a value needs\n"
         "                        them. With --json: characters.json, items.json, drops.json and\n"
         "                        sources.json instead, arrays of objects with the record's fields\n"
         "                        in \"fields\". Prints each file written and its rows. The files\n"
         "                        are written beside OUT first and put in place only when all are\n"
         "                        whole\n"
         "                        e.g. tavrel-cli --dir sample export sample-tables\n"
         "                        status 1 when OUT is not a folder or cannot be written\n";
  out << "\nA web site for players (also after loading DIR/data):\n"
         "  export-site OUT       a static site in the folder OUT (made if missing) that any web host,\n"
         "                        or the folder opened from disk, serves: index.html with a search\n"
         "                        as you type over every character, item and lucky bag name (in\n"
         "                        characters or pinyin, as find-item) and the lists of characters,\n"
         "                        items by type, lucky bags and drop tables; a page per character,\n"
         "                        item, lucky bag and drop table showing what the window shows, every\n"
         "                        name linked; data.json with the same records and the search index.\n"
         "                        A page keeps its address when the data changes elsewhere\n"
         "                        (character/NAME.html, the second of a name NAME~2.html). Progress\n"
         "                        goes to standard error, the summary (pages, size, time) to standard\n"
         "                        output. The site is written beside OUT and put in place whole; a\n"
         "                        site written there before is replaced, a folder holding other\n"
         "                        files is refused unless --force (its files are then kept);\n"
         "                        --title TEXT names the site in its pages' titles\n"
         "                        e.g. tavrel-cli --dir sample export-site sample-site\n"
         "                        status 1 when OUT is not a folder, holds other files, or cannot\n"
         "                        be written\n";
}

// diff loads two folders of its own instead of DIR.
void WriteDiff(std::ostream& out) {
  out << "\nVersion comparison (OLD and NEW are game folders, each holding data/; no --dir):\n"
         "  diff OLD NEW          what changed from OLD to NEW: characters and items added, removed\n"
         "                        and changed (each changed field with its old and new values), and\n"
         "                        the items each character and lucky bag drops differently; as a\n"
         "                        changelog under the headings 新增角色 删除角色 角色属性变化 新增物品\n"
         "                        删除物品 物品属性变化 掉落变化, or with --markdown as Markdown\n"
         "                        for example tavrel-cli --markdown diff 1.0 1.1 (two game folders)\n"
         "                        status 0 nothing differs, 1 something does, 2 a folder without\n"
         "                        data/Players.txt (or OLD and NEW the same folder)\n";
}

void WriteCommands(std::ostream& out) {
  out << "\nCommands (each first loads DIR/data, as the menu command 分析文件 does):\n";
  for (const CliCommand& command : CliCommands()) {
    out << "  " << std::left << std::setw(22) << CommandWords(command) << command.summary << '\n'
        << "  " << std::setw(22) << ""
        << "e.g. tavrel-cli --dir sample " << command.example << '\n';
  }
  WriteCrossReferences(out);
  WriteExport(out);
  WriteDiff(out);
  out << "\nCalculator (no game data needed):\n";
  for (const CalcLine& line : kCalcLines) {
    out << "  " << std::left << std::setw(42) << line.words << line.summary << '\n'
        << "  " << std::setw(42) << ""
        << "e.g. tavrel-cli " << line.example << '\n';
  }
}

// The entries of the window's item-type filter, the list it fills at start-up.
void WriteFilterEntries(std::ostream& out) {
  out << "\nINDEX of filter:";
  const std::vector<std::string>& entries = ItemTypeFilterChoices();
  for (size_t index = 0; index < entries.size(); ++index) {
    out << (index % 6 == 0 ? "\n  " : "  ") << index << ' ' << tavrel::GbkToUtf8(entries[index]);
  }
  out << '\n';
}

}  // namespace

void WriteHelp(std::ostream& out) {
  out << kSynopsis
      << "\nLooks up the game data in DIR/data (default: the current folder) the way the Tavrel window\n"
         "does, and prints what the window would show: each list under its label in the window, one\n"
         "line per entry, columns separated by a tab. Arguments are UTF-8; so is everything printed.\n"
         "\nOptions:\n"
         "  --dir DIR   the folder whose data sub-folder holds the game files\n"
         "  --json      print one JSON object instead: the lists shown, and \"messages\", the texts of\n"
         "              every message box in order. Beside \"basic_info\" (the rows as shown),\n"
         "              \"basic_info_fields\" gives each row as {\"key\", \"label\", \"value\", \"raw\"}:\n"
         "              the record's key (rows showing a field), the row as shown, and the value\n"
         "              before it was put into words (only where that differs: \"sexMALE\" for 男);\n"
         "              a map of sources gives its symbol as \"raw\" beside its \"name\"\n"
         "  --explain   find-character and find-item: after each name, how it matched (text,\n"
         "              traditional, pinyin, initials) and the reading that matched; with --json\n"
         "              the searches always add \"matches\": [{\"name\", \"match\", \"reading\"}]\n"
         "  --markdown  diff only: the changelog as Markdown (headings and lists)\n"
         "  --force     export-site only: write into a folder that holds other files\n"
         "  --title     export-site only: --title TEXT names the site (default 掉落资料库)\n"
         "  --depth     sources only: --depth N follows N levels of lucky bags (default: all)\n"
         "  --help      this help\n"
         "  --          ends the options (for a NAME that starts with --)\n";
  WriteCommands(out);
  WriteFilterEntries(out);
  out << "\nSearching (find-character, find-item, and the window's 搜索角色, 搜索物品): TEXT is found in\n"
         "a name as typed; traditional characters are simplified first (殭屍 finds 僵尸王); letters also\n"
         "read the name in pinyin without tones, in full (jiangshi), by initials (js) or mixed (jshi),\n"
         "the last syllable perhaps cut short (tieji finds 铁甲), every reading of a character counting\n"
         "(长: chang, zhang), ü typed v or u. e.g. tavrel-cli --dir sample --explain find-item kl\n";
  out << "\nMessage box texts go to standard error (in --json also into \"messages\").\n"
         "Exit status: 0 done; 1 a message box was shown, or a name or id was not found;\n"
         "2 a usage error or a DIR that is not a folder; 3 the answer could not be written.\n";
}

void WriteShortUsage(std::ostream& err) {
  err << kSynopsis << "commands:";
  for (const CliCommand& command : CliCommands()) err << ' ' << command.name;
  err << " sources check export export-site diff calc\n"
      << "tavrel-cli --help explains each command.\n";
}

}  // namespace tavrel
