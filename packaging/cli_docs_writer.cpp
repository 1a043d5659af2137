// Build-time writer of tavrel-cli's bash completion and of its manual page's command list, both
// taken from the program's own command table so they never fall behind it.
//   tavrel-cli-docs completion OUT
//   tavrel-cli-docs man TEMPLATE OUT   (TEMPLATE's line "@COMMANDS@" becomes the command list)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"
#include "platform/text_codec.h"
#include "views/item_type_filter.h"

using namespace tavrel;

namespace {

struct CalcForm {
  const char* words;
  const char* summary;
};
// The calculator's commands (`calc` is answered without game data, apart from the lookups).
constexpr CalcForm kCalcForms[] = {
    {"calc weapon LEVEL ENH", "the weapon enhancement formula"},
    {"calc armor LEVEL ENH", "the armor enhancement formula"},
    {"calc healing JOB INT SPIRIT ATTACK PROF", "the healing spell formula; JOB 0 or 1, PROF 10 or 15"},
};
constexpr const char* kCalcKinds = "weapon armor healing";

// `diff` loads two folders of its own rather than DIR.
constexpr const char* kDiffText =
    "What changed from the game folder OLD to the game folder NEW (each holding data/, each loaded as "
    "分析文件 loads; --dir is not used): the characters and items added, removed and changed, each "
    "changed field with its old and new values, and the items each character and lucky bag drops "
    "differently. Printed as a changelog under the headings 新增角色, 删除角色, 角色属性变化, 新增物品, "
    "删除物品, 物品属性变化 and 掉落变化, one line per change; with --markdown as Markdown, with --json "
    "as one object. Exit status 0 when nothing differs, 1 when something does, 2 for a usage error or "
    "a folder without a readable data/Players.txt.";

std::string CommandNames() {
  std::string names;
  for (const CliCommand& command : CliCommands()) names += std::string(command.name) + ' ';
  return names + "diff calc";
}

std::string Completion() {
  std::ostringstream out;
  out << "# bash completion for tavrel-cli (written at build time from the program's command table)\n"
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
         "    elif [[ -z $ended && $word == --dir ]]; then (( ++i ))\n"
         "    elif [[ -z $ended && ( $word == = || $word == -* ) ]]; then :\n"
         "    elif [[ -z $command ]]; then command=$word\n"
         "    else (( ++position ))\n"
         "    fi\n"
         "  done\n"
         "  if [[ -z $command ]]; then\n"
         "    if [[ -z $ended && $cur == -* ]]; then\n"
         "      mapfile -t COMPREPLY < <(compgen -W '--dir --json --explain --markdown --help --' -- \"$cur\")\n"
         "    else\n"
         "      mapfile -t COMPREPLY < <(compgen -W '"
      << CommandNames()
      << "' -- \"$cur\")\n"
         "    fi\n"
         "  elif [[ $command == diff && $position -lt 2 ]]; then\n"
         "    compopt -o filenames 2>/dev/null\n"
         "    mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")\n"
         "  elif [[ $command == calc && $position == 0 ]]; then\n"
         "    mapfile -t COMPREPLY < <(compgen -W '"
      << kCalcKinds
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

// A one-line summary as a sentence: capital first letter, full stop.
std::string Sentence(std::string_view summary) {
  std::string text = Roff(summary);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text + '.';
}

std::string FilterEntries() {
  std::string text;
  const std::vector<std::string>& entries = ItemTypeFilterChoices();
  for (size_t index = 0; index < entries.size(); ++index) {
    text += (index == 0 ? "" : ", ") + std::to_string(index) + ' ' + tavrel::GbkToUtf8(entries[index]);
  }
  return text;
}

std::string ManCommands() {
  std::ostringstream out;
  for (const CliCommand& command : CliCommands()) {
    out << ".TP\n";
    if (command.argumentName != nullptr) {
      out << ".BI \"" << Roff(command.name) << " \" " << Roff(command.argumentName) << "\n";
    } else {
      out << ".B " << Roff(command.name) << "\n";
    }
    out << Sentence(command.summary) << "\n.br\nFor example:\n.B tavrel\\-cli \\-\\-dir sample "
        << Roff(command.example) << "\n";
  }
  out << ".PP\nThe entries of the type filter, by\n.IR INDEX :\n" << Roff(FilterEntries()) << ".\n";
  out << ".TP\n.BI \"diff \" OLD \" \" NEW\n" << Roff(kDiffText) << "\n";
  for (const CalcForm& form : kCalcForms)
    out << ".TP\n.B " << Roff(form.words) << "\n" << Sentence(form.summary) << "\n";
  return out.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file.flush());
}

bool WriteManPage(const std::string& templatePath, const std::string& path) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return false;
  std::string text;
  for (std::string line; std::getline(in, line);) text += line == "@COMMANDS@" ? ManCommands() : line + '\n';
  return WriteFile(path, text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  bool written = false;
  if (args.size() == 2 && args[0] == "completion") written = WriteFile(args[1], Completion());
  else if (args.size() == 3 && args[0] == "man") written = WriteManPage(args[1], args[2]);
  else {
    std::fputs("usage: tavrel-cli-docs completion OUT | man TEMPLATE OUT\n", stderr);
    return 2;
  }
  if (!written) std::fprintf(stderr, "tavrel-cli-docs: cannot write %s\n", args.back().c_str());
  return written ? 0 : 1;
}
