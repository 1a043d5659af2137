// The portable parts of what the Windows programs do at a console and on their command line: the
// console's writer holding back an unfinished character, the explanation of a folder whose last
// backslash took its closing quote, and how a file in a named folder is shown. (Under wine,
// scripts/test-windows.sh watches the console itself.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/console_output.h"
#include "platform/utf8_path.h"

using namespace tavrel;

namespace {

TEST(WholeUtf8Prefix, holds_back_only_an_unfinished_character_at_the_end) {
  const std::string han = "\xE6\xB8\xB8";        // 游, three bytes
  const std::string emoji = "\xF0\x9F\x98\x80";  // four bytes
  const struct {
    const char* what;
    std::string bytes;
    size_t whole;
  } cases[] = {
      {"nothing", "", 0},
      {"ASCII", "abc\n", 4},
      {"whole characters", "a" + han + emoji, 8},
      {"one byte of three", "a" + han.substr(0, 1), 1},
      {"two bytes of three", "a" + han.substr(0, 2), 1},
      {"three bytes of four", han + emoji.substr(0, 3), 3},
      {"a lead byte alone at the end", "ab\xC3", 2},
      {"stray continuation bytes are no character to wait for", "a\x80\x80", 3},
      {"four continuation bytes after a lead", "\xE6\x80\x80\x80\x80", 5},
      {"a byte that leads nothing (0xFF)", "a\xFF", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeUtf8Prefix(c.bytes), c.whole) << c.what;
}

TEST(EscapedQuoteProblem, explains_a_folder_whose_last_backslash_took_the_quote) {
  // `tavrel-cli --dir "D:\游戏\" characters` as Windows splits it.
  const std::vector<std::string> args = {"--dir", "D:\\游戏\" characters"};
  const std::optional<std::string> problem = EscapedQuoteProblem(args);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("'D:\\游戏\" characters'"), std::string::npos) << *problem;           // what was read
  EXPECT_NE(problem->find("backslash before a closing quote"), std::string::npos) << *problem;  // why
  EXPECT_NE(problem->find("(\"D:\\游戏\")"), std::string::npos) << *problem;                    // how: without it
  EXPECT_NE(problem->find("(\"D:\\游戏\\\\\")"), std::string::npos) << *problem;                // or doubled
  // The same folder last on the line: the quote ends the argument.
  EXPECT_TRUE(EscapedQuoteProblem({"characters", "--dir", "D:\\游戏\""}));
}

TEST(EscapedQuoteProblem, leaves_arguments_without_such_a_quote_alone) {
  const std::vector<std::vector<std::string>> fine = {
      {},
      {"--dir", "D:\\游戏", "characters"},
      {"--dir", "D:\\游戏\\", "characters"},  // "D:\游戏\\": the backslash doubled
      {"find-item", "a\"b"},                  // a quote inside a word is the word's own
  };
  for (const auto& args : fine) EXPECT_FALSE(EscapedQuoteProblem(args)) << (args.empty() ? "" : args.back());
}

TEST(ShownPathInFolder, joins_the_folder_and_the_name_as_the_system_writes_paths) {
#ifdef _WIN32
  EXPECT_EQ(ShownPathInFolder("C:\\users\\表格", "characters.csv"), "C:\\users\\表格\\characters.csv");
  EXPECT_EQ(ShownPathInFolder("out/表格", "index.html"), "out\\表格\\index.html");
#else
  EXPECT_EQ(ShownPathInFolder("out/表格", "characters.csv"), "out/表格/characters.csv");
#endif
}

}  // namespace
