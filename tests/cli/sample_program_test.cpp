// The built tavrel-cli program on the committed sample set: real arguments, real standard output
// and standard error, real exit statuses. The tests follow the set's structure, not its names.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

const std::filesystem::path kSample = TAVREL_SAMPLE_DIR;

std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the section headed `label`, up to the blank line that ends it.
std::vector<std::string> SectionLines(const std::string& text, const std::string& label) {
  std::vector<std::string> lines = Lines(text);
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& line : lines) {
    if (inside && line.empty()) break;
    if (inside) section.push_back(line);
    if (line == label) inside = true;
  }
  return section;
}

class SampleProgramTest : public ::testing::Test {
 protected:
  // Runs the program on the sample set with `args`; its streams are captured in files.
  CliResult RunProgram(const std::vector<std::string>& args) {
    std::string command = ShellQuoted(TAVREL_CLI_PATH) + " --dir " + ShellQuoted(kSample.string());
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    const std::filesystem::path out = folder_.Root() / "out.txt";
    const std::filesystem::path err = folder_.Root() / "err.txt";
    command += " >" + ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    CliResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadWhole(out);
    result.err = ReadWhole(err);
    return result;
  }

  // Every line of standard error is a duplicate report of the drop-table reader.
  static void ExpectOnlyDuplicateReports(const std::string& err) {
    for (const std::string& line : Lines(err)) {
      EXPECT_TRUE(line.starts_with("dropitem id(") && line.ends_with(") duplicate !!!")) << line;
    }
  }

  std::vector<std::string> Characters() {
    const CliResult result = RunProgram({"characters"});
    EXPECT_EQ(result.status, 0) << result.err;
    return SectionLines(result.out + "\n", "角色列表：");
  }

  DataFolder folder_;  // holds the captured streams
};

TEST_F(SampleProgramTest, characters_lists_the_set_under_its_label) {
  const CliResult result = RunProgram({"characters"});
  EXPECT_EQ(result.status, 0);
  ASSERT_TRUE(result.out.starts_with("角色列表：\n"));
  EXPECT_GT(Lines(result.out).size(), 1u);
  EXPECT_EQ(result.out.find("duplicate"), std::string::npos);
  ExpectOnlyDuplicateReports(result.err);
}

TEST_F(SampleProgramTest, first_character_shows_its_detail_and_status_line) {
  const std::vector<std::string> characters = Characters();
  ASSERT_FALSE(characters.empty());
  const CliResult result = RunProgram({"character", characters[0]});
  EXPECT_EQ(result.status, 0);
  ExpectOnlyDuplicateReports(result.err);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "基本信息：");
  EXPECT_EQ(lines[1], "名称\t" + characters[0]);
  EXPECT_TRUE(lines.back().starts_with("player = " + characters[0] + ", player_line = ")) << lines.back();
}

// Who drops an item of a character's drop table: that character is among them.
TEST_F(SampleProgramTest, item_of_a_characters_drop_table_names_that_character_as_dropper) {
  int checked = 0;
  for (const std::string& character : Characters()) {
    const CliResult detail = RunProgram({"character", character});
    const std::vector<std::string> drops = SectionLines(detail.out, "掉落信息：");
    if (drops.empty()) continue;
    const std::string itemName = drops[0].substr(0, drops[0].find('\t'));
    const CliResult item = RunProgram({"item", itemName});
    if (item.status != 0) continue;  // a drop entry that names no item of the item files
    const std::vector<std::string> droppers = SectionLines(item.out, "掉落角色：");
    EXPECT_NE(std::find(droppers.begin(), droppers.end(), character), droppers.end()) << character << " / " << itemName;
    if (++checked == 3) break;
  }
  EXPECT_EQ(checked, 3) << "the sample set should have characters whose dropped items are in the item files";
}

TEST_F(SampleProgramTest, json_drop_ids_is_one_object_on_standard_output) {
  const CliResult result = RunProgram({"--json", "drop-ids"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("{\n  \"drop_id_list\": [")) << result.out.substr(0, 80);
  EXPECT_TRUE(result.out.ends_with("\n  \"messages\": []\n}\n"));
  ExpectOnlyDuplicateReports(result.err);

  const std::vector<std::string> ids = SectionLines(RunProgram({"drop-ids"}).out + "\n", "掉落信息：");
  ASSERT_FALSE(ids.empty());
  const CliResult table = RunProgram({"drop", ids.front()});
  EXPECT_EQ(table.status, 0);
  EXPECT_TRUE(table.out.starts_with("掉落信息：\n")) << table.out;
}

// Every example of the help answers on the sample set without a message; `check` finds the
// faults the sample set plants, so it exits 1.
TEST_F(SampleProgramTest, help_examples_work_on_the_sample_set) {
  const DataFolder here;
  const CurrentFolderForTest inHere(here.Root());  // export writes its folder into the current one
  const std::string prefix = "e.g. tavrel-cli ";
  int examples = 0;
  for (const std::string& line : Lines(RunCliCaptured({"--help"}).out)) {
    const size_t at = line.find(prefix);
    if (at == std::string::npos) continue;
    std::vector<std::string> words;
    std::istringstream in(line.substr(at + prefix.size()));
    for (std::string word; in >> word;) words.push_back(word == "sample" ? kSample.string() : word);
    const CliResult result = RunCliCaptured(words);
    EXPECT_EQ(result.status, words.back() == "check" ? 1 : 0) << line << "\n" << result.err;
    EXPECT_NE(result.out, "") << line;
    ++examples;
  }
  EXPECT_GT(examples, 0);
}

// The sample set plants at least one fault of every kind the check knows.
TEST_F(SampleProgramTest, check_finds_every_kind_in_the_sample_set) {
  const CliResult result = RunCliCaptured({"--dir", kSample.string(), "--json", "check"});
  EXPECT_EQ(result.status, 1);
  for (const char* kind :
       {"undecodable_text", "unknown_item", "missing_drop_table", "duplicate_drop_id", "duplicate_name",
        "unnamed_block", "unknown_map", "unknown_office", "unused_drop_table", "bad_probability"}) {
    EXPECT_NE(result.out.find(std::string("\"kind\": \"") + kind + "\""), std::string::npos) << kind;
  }
}

TEST_F(SampleProgramTest, exit_statuses) {
  EXPECT_EQ(RunProgram({"--help"}).status, 0);
  EXPECT_EQ(RunProgram({"character", "不存在的角色"}).status, 1);
  EXPECT_EQ(RunProgram({"no-such-command"}).status, 2);
  const CliResult missing = RunProgram({"--dir", (folder_.Root() / "missing").string(), "characters"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace tavrel::test
