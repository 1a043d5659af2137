// The command table is what --help, the manual page, the completion and the dispatch are written
// from: every entry reaches each of them, and the statuses they give are those documented.
#include "cli/command_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_docs.h"
#include "cli/cli_usage.h"
#include "cli/exit_status.h"
#include "cli_test_support.h"

namespace tavrel::test {
namespace {

std::string HelpText() {
  std::ostringstream out;
  WriteHelp(out);
  return out.str();
}

// The generated parts of the manual page alone.
std::string ManText() { return ManPage("@COMMANDS@\n.SH EXIT STATUS\n@EXIT_STATUS@\n"); }

// Puts a backslash before each hyphen, as the page does, so that plain words can be looked up in
// it: "drop-ids" becomes "drop\-ids".
std::string ManEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  return escaped;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// What bash offers for the words typed after "tavrel-cli", the last one being completed, in
// `folder`.
std::set<std::string> Completions(const std::string& script, const std::vector<std::string>& typed,
                                  const std::filesystem::path& folder) {
  // The script is written into the same folder that the completion runs in. It is a file, so it
  // must not turn up where folders are offered.
  const std::filesystem::path file = folder / "tavrel-cli.bash";
  std::ofstream(file, std::ios::binary) << script;
  std::string words = "tavrel-cli";
  for (const std::string& word : typed) words += " '" + word + "'";
  // COMP_WORDS[0] is the program name, so the index of the last typed word equals typed.size():
  // for {"character", "game"} COMP_CWORD is 2. COMPREPLY is printed one offer to a line.
  const std::string command = "cd '" + folder.string() + "' && bash -c 'source tavrel-cli.bash; COMP_WORDS=(" + words +
                              "); COMP_CWORD=" + std::to_string(typed.size()) +
                              "; _tavrel_cli; printf \"%s\\n\" \"${COMPREPLY[@]}\"' 2>/dev/null";
  std::set<std::string> offered;
  FILE* pipe = popen(command.c_str(), "r");
  // A pipe that cannot be opened gives the same empty set as a completion with no offers; the
  // checks that expect a word then fail.
  if (pipe == nullptr) return offered;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      // printf writes one blank line even when COMPREPLY is empty, so blank lines are skipped to
      // keep "no offers" an empty set.
      if (!line.empty()) offered.insert(line);
      line.clear();
    }
  }
  pclose(pipe);
  return offered;
}

// Each entry of the manual page's command list: its usage words as read (markup and escapes
// taken away), with the heading it stands under.
std::vector<std::pair<std::string, std::string>> ManEntries(const std::string& man) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::istringstream in(man);
  std::string heading;
  bool entry = false;
  for (std::string line; std::getline(in, line);) {
    // The heading keeps the quotes it has in the page, which is why the caller compares it with a
    // quoted and escaped group heading.
    if (line.starts_with(".SS ")) heading = line.substr(4);
    if (entry) {
      std::string plain;
      // Reading starts after the first blank, which drops the macro name. On a line without a
      // blank, find gives npos and adding 1 wraps to 0, so the whole line is read.
      for (size_t index = line.find(' ') + 1; index < line.size(); ++index) {
        // An escaped hyphen becomes a plain one, quotes are dropped, and a blank after a blank is
        // skipped, so markup such as "drop" "ID" cannot leave gaps that differ from FormWords.
        if (line.compare(index, 2, "\\-") == 0) {
          plain += '-';
          ++index;
        } else if (line[index] != '"' && !(line[index] == ' ' && plain.ends_with(' '))) {
          plain += line[index];
        }
      }
      while (plain.ends_with(' ')) plain.pop_back();
      entries.emplace_back(plain, heading);
    }
    // Set after the line has been handled, so the flag marks just the line that follows .TP.
    entry = line == ".TP";
  }
  return entries;
}

TEST(CommandTable, every_usage_line_is_in_the_help_and_the_manual_page_under_its_group) {
  const std::string help = HelpText();
  const std::vector<std::pair<std::string, std::string>> man = ManEntries(ManText());
  for (const CliCommand& command : CliCommands()) {
    const HelpGroupText& group = HelpGroupTextOf(command.group);
    // The newline in front and the colon behind make this match a whole heading line and not the
    // same words inside some text.
    const size_t heading = help.find("\n" + std::string(group.heading) + ":\n");
    ASSERT_NE(heading, std::string::npos) << group.heading;
    ASSERT_FALSE(command.forms.empty()) << command.name;
    for (const UsageForm& form : command.forms) {
      const std::string words = FormWords(command, form);
      // The search starts at the group's heading, and the blank after the words stops a shorter
      // form from matching the start of a longer word.
      const size_t line = help.find("\n  " + words + ' ', heading);
      ASSERT_NE(line, std::string::npos) << words;
      for (const CliCommand& other : CliCommands()) {  // no other heading between
        // A heading that falls between this group's heading and the line would mean that the line
        // stands under that other group. One that is not found is npos, which is never below the
        // line's position, so it passes.
        const size_t otherHeading = help.find("\n" + std::string(HelpGroupTextOf(other.group).heading) + ":\n");
        if (other.group != command.group) {
          EXPECT_FALSE(otherHeading > heading && otherHeading < line) << words;
        }
      }
      EXPECT_NE(help.find(form.lines.at(0), line), std::string::npos) << words;
      if (!form.example.empty()) {
        EXPECT_NE(help.find("e.g. tavrel-cli " + form.example, line), std::string::npos) << words;
      }
      const std::pair<std::string, std::string> entry(words, "\"" + ManEscaped(group.heading) + "\"");
      // Exactly one entry is wanted: 0 means the form is missing or under another heading, 2 that
      // it is listed twice.
      EXPECT_EQ(std::count(man.begin(), man.end(), entry), 1) << words;
    }
  }
}

// Each option of the help stands apart from its text: a blank between them, or its own line.
TEST(CommandTable, every_option_of_the_help_stands_apart_from_its_text) {
  const CliResult help = RunCliCaptured({"--help"});
  std::vector<std::string> lines;
  std::istringstream in(help.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const OptionHelp& option : OptionHelps()) {
    const std::string head = std::string("  ") + option.shown;
    // The size test comes first, so line[head.size()] is read only when the line goes on past the
    // option.
    const bool apart = std::any_of(lines.begin(), lines.end(), [&head](const std::string& line) {
      return line.starts_with(head) && (line.size() == head.size() || line[head.size()] == ' ');
    });
    EXPECT_TRUE(apart) << option.shown;
  }
}

TEST(CommandTable, the_short_usage_names_every_command) {
  const CliResult result = RunCliCaptured({"no-such-command"});
  std::string names;
  for (const CliCommand& command : CliCommands()) names += ' ' + std::string(command.name);
  // The names must appear in table order on one line; the newline at the end makes a surplus name
  // fail as well.
  EXPECT_NE(result.err.find("commands:" + names + '\n'), std::string::npos) << result.err;
}

TEST(CommandTable, the_completion_offers_every_command_its_formulas_and_folders) {
  DataFolder folder;
  std::filesystem::create_directories(folder.Root() / "game-one");
  const std::string script = BashCompletion();
  for (const CliCommand& command : CliCommands()) {
    const std::string name = command.name;
    // count is used instead of comparing the whole set, because one name can begin another:
    // character also offers characters.
    EXPECT_EQ(Completions(script, {name}, folder.Root()).count(name), 1u) << name;
    // A first word typed in full must offer itself and nothing else.
    for (const std::string& word : command.firstWords) {
      EXPECT_EQ(Completions(script, {name, word}, folder.Root()), std::set<std::string>{word}) << name;
    }
    // Folders where the arguments are folders, nothing where they are names or texts.
    std::vector<std::string> typed = {name};
    // Each round completes "game" as the argument at this index, then turns it into "x", so the
    // next round has its earlier arguments filled in. For two arguments the words tried are name
    // game, then name x game.
    for (size_t index = 0; index < command.arguments.size(); ++index) {
      typed.push_back("game");
      const std::set<std::string> offered = Completions(script, typed, folder.Root());
      if (command.argumentType == ArgumentType::Folder) {
        EXPECT_EQ(offered, std::set<std::string>{"game-one"}) << name << " argument " << index;
      } else {
        EXPECT_TRUE(offered.empty()) << name << " argument " << index;
      }
      typed.back() = "x";
    }
    // All arguments are now filled with "x", so this word is one more than the command takes and
    // even a matching folder must not be offered.
    typed.push_back("game");
    EXPECT_TRUE(Completions(script, typed, folder.Root()).empty()) << name << ": one argument too many";
  }
  for (const OptionHelp& option : OptionHelps()) {
    EXPECT_EQ(Completions(script, {option.word}, folder.Root()).count(option.word), 1u) << option.word;
    if (option.takesValue) {  // its value is not taken for the command
      // If "value" were taken for the command, "chara" would be completed as its argument and the
      // two command names would not be offered.
      EXPECT_EQ(Completions(script, {option.word, "value", "chara"}, folder.Root()),
                (std::set<std::string>{"character", "characters"}))
          << option.word;
    }
  }
}

TEST(CommandTable, an_unknown_command_and_a_wrong_argument_count_give_the_documented_usage_status) {
  const std::string help = HelpText();
  const std::string man = ManText();
  // The wanted text is built from the constant that the exit statuses below are compared with, so
  // the documents and the program cannot drift apart unnoticed.
  const std::string usage = std::to_string(kExitUsage) + " a usage error";
  EXPECT_NE(help.find(usage), std::string::npos);
  EXPECT_NE(man.find(usage), std::string::npos);

  const CliResult unknown = RunCliCaptured({"no-such-command"});
  EXPECT_EQ(unknown.status, kExitUsage);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.err.find("unknown command no-such-command"), std::string::npos) << unknown.err;

  for (const CliCommand& command : CliCommands()) {
    for (const UsageForm& form : command.forms) {
      // The form's own words after the name, placeholders standing for themselves, then one more.
      std::vector<std::string> args = Words(FormWords(command, form));
      // The form "character NAME" becomes character, NAME, extra: one word too many, with the
      // placeholder passing as an ordinary name.
      args.push_back("extra");
      const std::string label = FormWords(command, form) + " extra";
      const CliResult tooMany = RunCliCaptured(args);
      EXPECT_EQ(tooMany.status, kExitUsage) << label;
      EXPECT_EQ(tooMany.out, "") << label;
      EXPECT_NE(tooMany.err.find("usage: tavrel-cli"), std::string::npos) << label << '\n' << tooMany.err;
      // Without its arguments such a command must say what it takes. Commands that take none are
      // left out, since their bare name is a valid call.
      if (!command.arguments.empty()) {
        const CliResult none = RunCliCaptured({command.name});
        EXPECT_EQ(none.status, kExitUsage) << command.name;
        EXPECT_NE(none.err.find(std::string(command.name) + " takes"), std::string::npos) << none.err;
      }
    }
  }
}

// Each option only some commands take is refused, with the names of those that take it, by every
// other command.
TEST(CommandTable, an_option_a_command_does_not_take_is_a_usage_error_naming_who_takes_it) {
  // flag is the bit looked up in the table, words is how the option is typed, with its value where
  // it has one, and refusal is the text that comes before the names of the commands that take it.
  struct Case {
    CommandOption flag;
    std::vector<std::string> words;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {kTakesExplain, {"--explain"}, "--explain goes with "},
      {kTakesDepth, {"--depth", "2"}, "--depth is only for "},
      {kTakesMarkdown, {"--markdown"}, "--markdown is only for "},
      {kTakesForceAndTitle, {"--force"}, "--force and --title are only for "},
      {kTakesForceAndTitle, {"--title", "T"}, "--force and --title are only for "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> takers;
    for (const CliCommand& command : CliCommands()) {
      if ((command.options & c.flag) != 0) takers.push_back(command.name);
    }
    // With no taker the loop over names below would check nothing, so an option that nobody takes
    // fails here.
    ASSERT_FALSE(takers.empty()) << c.refusal;
    for (const CliCommand& command : CliCommands()) {
      // Commands that carry the bit in ignoredOptions are passed over along with the real takers;
      // they are not named as takers, but no refusal is expected from them.
      if (((command.options | command.ignoredOptions) & c.flag) != 0) continue;
      std::vector<std::string> args = c.words;
      args.push_back(command.name);
      const CliResult result = RunCliCaptured(args);
      EXPECT_EQ(result.status, kExitUsage) << c.refusal << command.name;
      const size_t said = result.err.find(c.refusal);
      ASSERT_NE(said, std::string::npos) << result.err;
      // The search starts at the refusal, so a name that stands earlier in the output does not
      // count.
      for (const std::string& taker : takers) EXPECT_NE(result.err.find(taker, said), std::string::npos) << taker;
    }
  }
}

TEST(CommandTable, the_exit_statuses_are_distinct_and_documented_in_the_help_and_the_manual_page) {
  const std::string help = HelpText();
  const std::string man = ManText();
  std::set<int> seen;
  for (const ExitStatusMeaning& status : kExitStatuses) {
    // insert reports false in second when the number is already there, which catches two meanings
    // sharing one status.
    EXPECT_TRUE(seen.insert(status.status).second) << status.status;
    const std::string said = std::to_string(status.status) + ' ' + status.meaning;
    // The help may wrap between statuses, never inside one.
    EXPECT_NE(help.find(said), std::string::npos) << said;
    EXPECT_NE(man.find(ManEscaped(said)), std::string::npos) << said;
  }
  // The first entry of kExitStatuses must directly follow the caption, so the table's order
  // matters to the help.
  EXPECT_NE(help.find("\nExit status: " + std::to_string(kExitStatuses[0].status) + ' '), std::string::npos);
}

}  // namespace
}  // namespace tavrel::test
