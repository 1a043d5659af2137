// Build-time writer of tavrel-cli's bash completion and of its manual page's command list and exit
// statuses, both read from the program's own --help (which its command table writes), so they
// never fall behind it.
//   tavrel-cli-docs completion OUT
//   tavrel-cli-docs man TEMPLATE OUT   (TEMPLATE's line "@COMMANDS@" becomes the command list)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_usage.h"

using namespace tavrel;

namespace {

// One command as --help explains it: its words ("calc weapon LEVEL ENH"), what it does (the
// summary and any further lines), its example, and what its exit status tells, if anything.
struct HelpEntry {
  std::string words;
  std::string text;
  std::string example;
  std::string status;  // "status 1 when ..."
};
struct HelpSection {
  std::string heading;  // "Commands (each first loads DIR/data, ...)"
  std::vector<HelpEntry> entries;
};
// What the manual page and the completion are made of: tavrel-cli's own --help, read back, so that
// a command the help explains is never missing from either.
struct Help {
  std::vector<HelpSection> sections;
  std::string filterEntries;  // "0 短兵, 1 长兵, ..."
  std::string exitStatus;     // the text after "Exit status: "
  std::string options;        // "--dir --json ...": the Options section's names
};

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Joins a continued text: one blank between the lines.
void Append(std::string& text, std::string_view more) {
  if (more.empty()) return;
  if (!text.empty()) text += ' ';
  text += more;
}

Help ReadHelp() {
  std::ostringstream written;
  WriteHelp(written);
  std::istringstream in(written.str());
  Help help;
  std::string heading;
  bool exitStatus = false;
  for (std::string line; std::getline(in, line);) {
    if (exitStatus) {
      Append(help.exitStatus, Trim(line));
    } else if (line.rfind("Exit status: ", 0) == 0) {
      exitStatus = true;
      help.exitStatus = Trim(line.substr(13));
    } else if (!line.empty() && line[0] != ' ' && line.back() == ':') {
      heading = line.substr(0, line.size() - 1);
      if (heading != "Options" && heading != "INDEX of filter") help.sections.push_back({heading, {}});
    } else if (heading == "Options" && line.rfind("  --", 0) == 0) {
      Append(help.options, line.substr(2, line.find(' ', 2) - 2));
    } else if (heading == "INDEX of filter" && line.rfind("  ", 0) == 0) {
      std::istringstream words(line);
      for (std::string number, name; words >> number >> name;) Append(help.filterEntries, number + ' ' + name + ',');
    } else if (!help.sections.empty() && heading != "INDEX of filter" && line.size() > 2 && line[0] == ' ' &&
               line[1] == ' ') {
      std::vector<HelpEntry>& entries = help.sections.back().entries;
      if (line[2] >= 'a' && line[2] <= 'z') {  // a command, its words apart from the summary by 2+ blanks
        const size_t gap = line.find("  ", 2);
        entries.push_back(
            {Trim(line.substr(2, gap - 2)), gap == std::string::npos ? "" : Trim(line.substr(gap)), "", ""});
      } else if (!entries.empty()) {
        const std::string more = Trim(line);
        HelpEntry& entry = entries.back();
        if (more.rfind("e.g. ", 0) == 0) entry.example = more.substr(5);
        else if (more.rfind("status ", 0) == 0 || !entry.status.empty()) Append(entry.status, more);
        else Append(entry.text, more);
      }
    } else if (line.empty()) {
      heading.clear();
    }
  }
  if (!help.filterEntries.empty()) help.filterEntries.pop_back();  // the last comma
  return help;
}

// The command names in the order --help gives them (calc once), and calc's formulas.
std::string CommandNames(const Help& help, bool calcKinds) {
  std::string names;
  for (const HelpSection& section : help.sections) {
    for (const HelpEntry& entry : section.entries) {
      std::istringstream words(entry.words);
      std::string first, second;
      words >> first >> second;
      const std::string name = calcKinds ? (first == "calc" ? second : "") : first;
      if (!name.empty() && (' ' + names).find(' ' + name + ' ') == std::string::npos) names += name + ' ';
    }
  }
  if (!names.empty()) names.pop_back();
  return names;
}

std::string Completion(const Help& help) {
  std::ostringstream out;
  out << "# bash completion for tavrel-cli (written at build time from the program's --help)\n"
         "_tavrel_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local before=''\n"
         "  (( COMP_CWORD >= 2 )) && before=${COMP_WORDS[COMP_CWORD-2]}\n"
         "  COMPREPLY=()\n"
         "  # A folder after --dir, or after --dir= (bash splits the word at '=').\n"
         "  if [[ $prev == --dir || ( $prev == = && $before == --dir ) ]]; then\n"
         "    compopt -o filenames 2>/dev/null\n"
         "    mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")\n"
         "    return 0\n"
         "  fi\n"
         "  # The command is the first word that is not an option or a folder after --dir.\n"
         "  local i word command='' position=0 ended=''\n"
         "  for (( i = 1; i < COMP_CWORD; ++i )); do\n"
         "    word=${COMP_WORDS[i]}\n"
         "    if [[ -z $ended && $word == -- ]]; then ended=1\n"
         "    elif [[ -z $ended && ( $word == --dir || $word == --title || $word == --depth ) ]]; then (( ++i ))\n"
         "    elif [[ -z $ended && ( $word == = || $word == -* ) ]]; then :\n"
         "    elif [[ -z $command ]]; then command=$word\n"
         "    else (( ++position ))\n"
         "    fi\n"
         "  done\n"
         "  if [[ -z $command ]]; then\n"
         "    if [[ -z $ended && $cur == -* ]]; then\n"
         "      mapfile -t COMPREPLY < <(compgen -W '"
      << help.options
      << "' -- \"$cur\")\n"
         "    else\n"
         "      mapfile -t COMPREPLY < <(compgen -W '"
      << CommandNames(help, false)
      << "' -- \"$cur\")\n"
         "    fi\n"
         "  elif [[ ( $command == diff && $position -lt 2 ) || ( ( $command == export || $command == export-site ) && "
         "$position == 0 ) ]]; then\n"
         "    compopt -o filenames 2>/dev/null\n"
         "    mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")\n"
         "  elif [[ $command == calc && $position == 0 ]]; then\n"
         "    mapfile -t COMPREPLY < <(compgen -W '"
      << CommandNames(help, true)
      << "' -- \"$cur\")\n"
         "  fi\n"
         "  return 0\n"
         "}\n"
         "complete -F _tavrel_cli tavrel-cli\n";
  return out.str();
}

// Text for a roff paragraph: backslashes and hyphens escaped, no line starting with a control
// character.
std::string Roff(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c == '\\') result += "\\e";
    else if (c == '-') result += "\\-";
    else result += c;
  }
  if (!result.empty() && (result[0] == '.' || result[0] == '\'')) result.insert(0, "\\&");
  return result;
}

// A text as a sentence: capital first letter, full stop.
std::string Sentence(std::string_view text) {
  std::string sentence = Roff(text);
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  return sentence + '.';
}

// "calc weapon LEVEL ENH": the command's own words in bold, the placeholders in italics.
std::string ManWords(const std::string& words) {
  size_t split = 0;
  while (split < words.size() && !(words[split] >= 'A' && words[split] <= 'Z')) ++split;
  if (split == words.size()) return ".B " + Roff(words) + "\n";
  return ".BI \"" + Roff(words.substr(0, split)) + "\" \"" + Roff(words.substr(split)) + "\"\n";
}

std::string ManCommands(const Help& help) {
  std::ostringstream out;
  for (const HelpSection& section : help.sections) {
    out << ".SS \"" << Roff(section.heading) << "\"\n";
    for (const HelpEntry& entry : section.entries) {
      out << ".TP\n" << ManWords(entry.words) << Sentence(entry.text) << "\n";
      if (!entry.status.empty()) out << ".br\nExit " << Roff(entry.status) << ".\n";
      if (!entry.example.empty()) out << ".br\nFor example:\n.B " << Roff(entry.example) << "\n";
    }
  }
  out << ".SS \"The type filter\"\nThe entries of the type filter, by\n.IR INDEX :\n"
      << Roff(help.filterEntries) << ".\n";
  return out.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file.flush());
}

bool WriteManPage(const Help& help, const std::string& templatePath, const std::string& path) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return false;
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (line == "@COMMANDS@") text += ManCommands(help);
    else if (line == "@EXIT_STATUS@") text += Roff(help.exitStatus) + '\n';
    else text += line + '\n';
  }
  return WriteFile(path, text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const Help help = ReadHelp();
  if (help.sections.empty() || help.exitStatus.empty()) {
    std::fputs("tavrel-cli-docs: tavrel-cli --help has no commands or no exit status\n", stderr);
    return 1;
  }
  bool written = false;
  if (args.size() == 2 && args[0] == "completion") written = WriteFile(args[1], Completion(help));
  else if (args.size() == 3 && args[0] == "man") written = WriteManPage(help, args[1], args[2]);
  else {
    std::fputs("usage: tavrel-cli-docs completion OUT | man TEMPLATE OUT\n", stderr);
    return 2;
  }
  if (!written) std::fprintf(stderr, "tavrel-cli-docs: cannot write %s\n", args.back().c_str());
  return written ? 0 : 1;
}
