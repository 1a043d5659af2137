// The command line itself: options, usage errors, help, the folder worked in, exit statuses.
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

TEST(CliCommandLine, usage_errors_exit_two_with_usage_on_standard_error) {
  // The rows cover a missing command, a missing or surplus argument, and values that cannot be
  // read. For filter, 19 is one past the 18 that the help lists and -1 lies below zero.
  // 99999999999 is all digits and fails for its size, not its form.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"nonsense"},
      {"character"},
      {"character", "a", "b"},
      {"characters", "extra"},
      {"drop", "abc"},
      {"drop", "1.5"},
      {"drop", "12x"},
      {"drop", "99999999999"},
      {"drop", ""},
      {"filter", "19"},
      {"filter", "-1"},
      {"filter", "x"},
      {"--dir"},
      {"--dir=", "characters"},
      {"--bogus", "characters"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string label;
    // The brackets keep an empty word visible in a failure message: {"drop", ""} is shown as
    // [drop][].
    for (const std::string& arg : args) label += "[" + arg + "]";
    const CliResult result = RunCliCaptured(args);
    EXPECT_EQ(result.status, 2) << label;
    EXPECT_EQ(result.out, "") << label;
    EXPECT_NE(result.err.find("usage: tavrel-cli"), std::string::npos) << label << "\n" << result.err;
  }
}

TEST(CliCommandLine, help_explains_every_command_on_standard_output) {
  // In the third row --help comes after a command that lacks its NAME; the request for help must
  // win over the missing argument, so the status is 0 and not 2.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"character", "--help"}}) {
    const CliResult result = RunCliCaptured(args);
    EXPECT_EQ(result.status, 0) << args[0];
    EXPECT_EQ(result.err, "");
    for (const char* words :
         {"characters", "drop-ids", "character NAME", "drop ID", "item NAME", "bag NAME", "find-character TEXT",
          "find-item TEXT", "filter INDEX", "calc weapon LEVEL ENH", "calc armor LEVEL ENH",
          "calc healing JOB INT SPIRIT ATTACK PROF", "sources NAME", "check", "--json", "--dir", "18 物品"}) {
      EXPECT_NE(result.out.find(words), std::string::npos) << words;
    }
  }
}

TEST_F(CliTest, missing_folder_exits_two_and_stays_in_the_current_folder) {
  WriteGameData();
  const std::filesystem::path missing = folder_.Root() / "missing";
  const CliResult result = RunCliCaptured({"--dir", missing.string(), "characters"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tavrel-cli: the folder " + missing.string() + " does not exist\n");
  // A refused --dir must leave the process where it was, since later runs in the same process
  // resolve relative paths from there.
  EXPECT_EQ(std::filesystem::current_path(), elsewhere_);

  // The path exists this time but is a file, which has its own message, apart from the one for a
  // missing folder.
  const CliResult file = RunCliCaptured({"--dir", folder_.DataPath("Players.txt").string(), "characters"});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.err, "tavrel-cli: " + folder_.DataPath("Players.txt").string() + " is not a folder\n");
}

// Each usage error names what is wrong with the word given.
TEST(CliCommandLine, usage_errors_say_what_is_wrong) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // 2147483648 and -2147483649 are each one step outside the range of a 32-bit int. The 23-digit
  // number does not fit 64 bits either and must still be reported as out of range, not as
  // malformed. A lone "-" is read as a bad ID, not as an option.
  const std::vector<Case> cases = {
      {{"drop", "2147483648"}, "drop: the ID 2147483648 is out of range (from -2147483648 to 2147483647)"},
      {{"drop", "-2147483649"}, "drop: the ID -2147483649 is out of range (from -2147483648 to 2147483647)"},
      {{"drop", "99999999999999999999999"}, "is out of range"},
      {{"drop", "12x"}, "drop: the ID must be a whole number, such as 12 or -2"},
      {{"drop", "-"}, "drop: the ID must be a whole number, such as 12 or -2"},
      {{"--bogus", "characters"}, "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCliCaptured(c.args);
    // The second word labels the row, so every row needs at least two words.
    EXPECT_EQ(result.status, 2) << c.args[1];
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << c.args[1] << "\n" << result.err;
  }
}

// A word that is a negative number is an argument, wherever it stands.
TEST(CliCommandLine, negative_numbers_are_arguments_not_options) {
  const CliResult healing = RunCliCaptured({"calc", "healing", "0", "21", "20", "-5", "15"});
  EXPECT_EQ(healing.err.find("option"), std::string::npos) << healing.err;
  // Only a usage error is ruled out here: -5 has to get through as the SPIRIT or ATTACK value it
  // stands for by position, whatever the formula then answers.
  EXPECT_NE(healing.status, 2) << healing.err;
  const CliResult weapon = RunCliCaptured({"calc", "weapon", "-3", "5"});
  // Status 1 and the calculator's own message show that -3 reached the formula and was refused
  // there; an option error would have given 2.
  EXPECT_EQ(weapon.status, 1) << weapon.err;
  EXPECT_EQ(weapon.err, "等级参数异常！(参数为负或者0)\n");
  const CliResult json = RunCliCaptured({"calc", "--json", "weapon", "-3", "-5"});
  EXPECT_EQ(json.status, 1) << json.err;
  // In JSON the key stays and its value is null when there is no result.
  EXPECT_NE(json.out.find("\"attack_bonus\": null"), std::string::npos) << json.out;
}

TEST_F(CliTest, no_run_changes_the_current_folder) {
  WriteGameData();
  for (const std::initializer_list<std::string>& args : {std::initializer_list<std::string>{"characters"},
                                                         {"drop", "7"},
                                                         {"character", "无名"},
                                                         {"check"},
                                                         {"sources", "鐵劍"}}) {
    // The result is dropped on purpose, because runs that find nothing count too: the data set has
    // no table 7 and no character 无名.
    Run(args);
    EXPECT_EQ(std::filesystem::current_path(), elsewhere_) << *args.begin();
  }
}

TEST_F(CliTest, folder_defaults_to_the_current_one_and_may_be_relative) {
  WriteGameData();
  const std::string expected = "角色列表：\n黄巾贼\n张角\n黄巾力士\n";
  // The current folder is elsewhere_, directly under the data root, so ".." leads back to the
  // data.
  EXPECT_EQ(RunCliCaptured({"--dir", "..", "characters"}).out, expected);
  EXPECT_EQ(RunCliCaptured({"--dir=" + folder_.Root().string(), "characters"}).out, expected);

  // From here the current folder holds the data itself, so the run without --dir must find it and
  // must also leave the process there.
  std::filesystem::current_path(folder_.Root());
  const CliResult here = RunCliCaptured({"characters"});
  EXPECT_EQ(here.status, 0);
  EXPECT_EQ(here.out, expected);
  EXPECT_EQ(std::filesystem::current_path(), folder_.Root());
}

TEST_F(CliTest, options_may_follow_the_command_until_double_dash) {
  WriteGameData();
  EXPECT_EQ(Run({"characters", "--json"}).out,
            "{\n  \"character_list\": [\"黄巾贼\", \"张角\", \"黄巾力士\"],\n  \"messages\": []\n}\n");
  // After "--" the word --json is plain text to search for. No character matches it, hence status
  // 1, and the message arrives on standard error rather than inside a JSON object.
  const CliResult dashed = Run({"--", "find-character", "--json"});
  EXPECT_EQ(dashed.status, 1);
  EXPECT_EQ(dashed.out, "");
  EXPECT_NE(dashed.err.find("未能搜索到相关的角色信息！"), std::string::npos);
}

TEST_F(CliTest, calc_needs_no_data_folder) {
  // The same kind of path makes other commands exit with 2, so status 0 shows that calc does not
  // depend on the folder.
  const CliResult result =
      RunCliCaptured({"--dir", (folder_.Root() / "missing").string(), "calc", "weapon", "40", "5"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out, "");
  EXPECT_EQ(RunCliCaptured({"calc"}).status, 2);
}

}  // namespace
}  // namespace tavrel::test
