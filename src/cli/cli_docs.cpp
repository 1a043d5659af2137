/*
 * Builds the bash completion script and the manual page as strings, reading the command table, the
 * option list and the type filter's choices on each call. The script is one if/elif chain whose
 * branches are added from the tables, so their order decides which completion wins. The page is a
 * roff template copied line by line, with marker lines replaced by generated text. Table texts for
 * the page are escaped by the helpers that format them, so a caller must not escape them again.
 */
#include "cli/cli_docs.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "cli/cli_usage.h"
#include "cli/command_table.h"
#include "platform/text_codec.h"
#include "views/item_type_filter.h"

namespace tavrel {

namespace {

// The separator goes in once there is text before it, so an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += between;
    text += word;
  }
  return text;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const CliCommand& command : CliCommands()) names.push_back(command.name);
  return names;
}

// `( $word == --dir || $word == --title )`: the options whose value is the next word.
std::string ValueOptionTest() {
  // The table must hold at least one option with a value, since empty parentheses are not a valid
  // bash test.
  std::vector<std::string> tests;
  for (const OptionHelp& option : OptionHelps()) {
    if (option.takesValue) tests.push_back(std::string("$word == ") + option.word);
  }
  return "( " + Joined(tests, " || ") + " )";
}

std::string OptionWords() {
  std::vector<std::string> words;
  for (const OptionHelp& option : OptionHelps()) words.push_back(option.word);
  return Joined(words, " ");
}

// Where the completion offers folders: the commands whose arguments are folders, those with more
// of them first, while the word completed is one of them.
std::string FolderArgumentTest() {
  std::vector<std::string> groups;
  size_t most = 0;
  for (const CliCommand& command : CliCommands()) most = std::max(most, command.arguments.size());
  // Runs from the largest argument count down to 1, so commands without arguments are left out.
  // Two commands a and b with one folder each give `( ( $command == a || $command == b ) &&
  // $position == 0 )`; a single command with two folders gets `$position -lt 2`.
  for (size_t count = most; count > 0; --count) {
    std::vector<std::string> commands;
    for (const CliCommand& command : CliCommands()) {
      if (command.argumentType == ArgumentType::Folder && command.arguments.size() == count) {
        commands.push_back("$command == " + std::string(command.name));
      }
    }
    if (commands.empty()) continue;
    // Several names need their own parentheses, because && binds tighter than || in a bash test
    // and the position would otherwise limit just the last name.
    const std::string named = commands.size() == 1 ? commands[0] : "( " + Joined(commands, " || ") + " )";
    const std::string position = count == 1 ? "$position == 0" : "$position -lt " + std::to_string(count);
    groups.push_back("( " + named + " && " + position + " )");
  }
  return Joined(groups, " || ");
}

// Roff text: backslashes and hyphens escaped, no line starting with a control character.
std::string Roff(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c == '\\') {
      result += "\\e";
    } else if (c == '-') {
      result += "\\-";
    } else {
      result += c;
    }
  }
  // A leading dot or apostrophe would make roff read the line as a request; `\&` prints nothing
  // and prevents that. It is inserted after the loop so that its own backslash is not escaped.
  if (!result.empty() && (result[0] == '.' || result[0] == '\'')) result.insert(0, "\\&");
  return result;
}

// The lines of a text joined into one, a capital first and a full stop last.
std::string Sentence(const std::vector<std::string>& lines) {
  // The capital is set after escaping, so a text that starts with an escape or a non-ASCII
  // character stays as it is. The stop is added without a test, so the table's lines should come
  // without one.
  std::string sentence = Roff(Joined(lines, " "));
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') {
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  }
  return sentence + '.';
}

// "calc weapon LEVEL ENH": the command's own words in bold, the placeholders in italics.
std::string ManWords(const std::string& words) {
  // The first capital letter marks where the placeholders start: in "calc weapon LEVEL ENH" it is
  // at 12, giving `.BI "calc weapon " "LEVEL ENH"`. The command's own words must therefore be in
  // lower case.
  size_t split = 0;
  while (split < words.size() && !(words[split] >= 'A' && words[split] <= 'Z')) ++split;
  if (split == words.size()) return ".B " + Roff(words) + "\n";
  // .BI joins its arguments without a space, so the quotes are needed to keep the space that ends
  // the bold part.
  return ".BI \"" + Roff(words.substr(0, split)) + "\" \"" + Roff(words.substr(split)) + "\"\n";
}

// "0 短兵, 1 长兵, ...".
std::string FilterEntries() {
  std::vector<std::string> entries;
  const std::vector<std::string>& choices = ItemTypeFilterChoices();
  for (size_t index = 0; index < choices.size(); ++index) {
    // The number printed is the position in the choices, the same INDEX that CheckFilterIndex
    // accepts and FilterItems gets.
    entries.push_back(std::to_string(index) + ' ' + GbkToUtf8(choices[index]));
  }
  return Joined(entries, ", ");
}

std::string ManCommands() {
  std::ostringstream out;
  const HelpGroupText* group = nullptr;
  for (const CliCommand& command : CliCommands()) {
    // Groups are compared by address, which needs HelpGroupTextOf to return the same object for
    // the same group. Commands of one group must also stand together in the table, or their
    // heading is written again.
    const HelpGroupText& own = HelpGroupTextOf(command.group);
    if (&own != group) {
      group = &own;
      out << ".SS \"" << Roff(group->heading) << "\"\n";
    }
    for (const UsageForm& form : command.forms) {
      // .TP takes the next line as the tag and what follows as the indented text, so the words and
      // the sentence must be on separate lines.
      out << ".TP\n" << ManWords(FormWords(command, form)) << Sentence(form.lines) << "\n";
      if (!form.status.empty()) out << ".br\nExit " << Roff(Joined(form.status, " ")) << ".\n";
      if (!form.example.empty()) out << ".br\nFor example:\n.B " << Roff("tavrel-cli " + form.example) << "\n";
    }
  }
  out << ".SS \"The type filter\"\nThe entries of the type filter, by\n.IR INDEX :\n" << Roff(FilterEntries()) << ".\n";
  return out.str();
}

}  // namespace

std::string BashCompletion() {
  std::ostringstream out;
  // The loop in the script reads the words before the cursor: the first plain one becomes
  // `command`, and `position` counts the plain ones after it. For `tavrel-cli --json drop` and a
  // space, `command` is drop and `position` is 0. The outer if is left open here, so that the code
  // below can add elif branches to it.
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
         "    elif [[ -z $ended && "
      << ValueOptionTest()
      << " ]]; then (( ++i ))\n"
         "    elif [[ -z $ended && ( $word == = || $word == -* ) ]]; then :\n"
         "    elif [[ -z $command ]]; then command=$word\n"
         "    else (( ++position ))\n"
         "    fi\n"
         "  done\n"
         "  if [[ -z $command ]]; then\n"
         "    if [[ -z $ended && $cur == -* ]]; then\n"
         "      mapfile -t COMPREPLY < <(compgen -W '"
      << OptionWords()
      << "' -- \"$cur\")\n"
         "    else\n"
         "      mapfile -t COMPREPLY < <(compgen -W '"
      << Joined(CommandNames(), " ")
      << "' -- \"$cur\")\n"
         "    fi\n";
  // Left out when no command takes folders, as an empty test would be a bash syntax error.
  // Standing before the first-word branches, it wins over them for a command that has both.
  if (const std::string folders = FolderArgumentTest(); !folders.empty()) {
    out << "  elif [[ " << folders
        << " ]]; then\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")\n";
  }
  for (const CliCommand& command : CliCommands()) {
    // A command without listed words gets no branch here; unless the folder branch takes it,
    // COMPREPLY stays empty and nothing is offered.
    if (command.firstWords.empty()) continue;
    out << "  elif [[ $command == " << command.name
        << " && $position == 0 ]]; then\n"
           "    mapfile -t COMPREPLY < <(compgen -W '"
        << Joined(command.firstWords, " ") << "' -- \"$cur\")\n";
  }
  // This `fi` closes the chain opened in the first block, however many branches were added.
  out << "  fi\n"
         "  return 0\n"
         "}\n"
         "complete -F _tavrel_cli tavrel-cli\n";
  return out.str();
}

std::string ManPage(const std::string& templateText) {
  std::istringstream in(templateText);
  std::string text;
  for (std::string line; std::getline(in, line);) {
    // A marker counts only as the whole line; with a space after it, it would be copied as
    // ordinary text.
    if (line == "@COMMANDS@") {
      text += ManCommands();
    } else if (line == "@EXIT_STATUS@") {
      text += Roff(ExitStatusText()) + '\n';
    } else {
      // Template lines are already roff and are copied unescaped. getline removed the newline, so
      // the last line gets one even if the template had none.
      text += line + '\n';
    }
  }
  return text;
}

}  // namespace tavrel
