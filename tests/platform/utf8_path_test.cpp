/*
 * Checks that UTF-8 names turn into file system paths and come back byte for byte, first through
 * the conversions alone, then through a real folder that is created, listed and looked up again.
 */
#include "platform/utf8_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/fixture.h"

using namespace tavrel;

namespace {

namespace fs = std::filesystem;

TEST(Utf8Path, names_pass_through_path_and_back_unchanged) {
  const struct {
    const char* what;
    std::string utf8;
  } cases[] = {
      {"ASCII", "data/Players.txt"},
      {"Chinese folder names", "游戏数据/新服/data"},
      {"a name of the game's own code page, not UTF-8", "\xB9\xC3\xCF\xB7/\xA4\x40"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathToUtf8(PathFromUtf8(c.utf8)), c.utf8) << c.what;
    EXPECT_EQ(GenericPathToUtf8(PathFromUtf8(c.utf8)), c.utf8) << c.what;
  }
}

TEST(Utf8Path, chinese_names_reach_the_file_system_as_utf8) {
  test::DataFolder folder;
  const fs::path games = folder.Root() / PathFromUtf8("游戏数据");
  const fs::path file = games / PathFromUtf8("掉落.txt");
  fs::create_directory(games);
  std::ofstream(file) << "x";
  std::string found;
  // The folder holds one entry, so the name kept last is the file's; if nothing were listed, found
  // would stay empty and the comparison fail.
  for (const fs::directory_entry& entry : fs::directory_iterator(games)) found = PathToUtf8(entry.path().filename());
  EXPECT_EQ(found, "掉落.txt");
  EXPECT_TRUE(fs::is_regular_file(folder.Root() / PathFromUtf8("游戏数据/掉落.txt")));
}

}  // namespace
