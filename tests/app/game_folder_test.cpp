// Which folder a choice means, and where the program starts working.
#include "app/game_folder.h"

#include <gtest/gtest.h>

#include "platform/settings.h"
#include "support/fixture.h"
#include "support/memory_settings.h"

using namespace tavrel;

namespace fs = std::filesystem;

namespace tavrel::test {
namespace {

// A temporary folder holding a game folder with data, a folder without data, a data folder
// without the character file, and a plain file.
class GameFolderTest : public ::testing::Test {
 protected:
  GameFolderTest() {
    folder_.Write("Players.txt", "[character]\ncode = 火狐\n");
    fs::create_directories(Root() / "empty");
    fs::create_directories(Root() / "no_characters" / "data");
    WriteRawFile(Root() / "no_characters" / "data" / "item.txt", "");
  }
  fs::path Root() const { return folder_.Root(); }

  DataFolder folder_;
  MemorySettings settings_;
};

TEST_F(GameFolderTest, game_folder_for_accepts_the_folder_its_data_folder_or_a_file_inside) {
  const fs::path game = Root();
  const struct {
    fs::path chosen;
    std::optional<fs::path> expected;
  } cases[] = {
      {game, game},
      {game / "", game},      // a trailing separator
      {game / "data", game},  // the data folder itself
      {game / "data" / "", game},
      {game / "data" / "Players.txt", game},  // a file dropped from the data folder
      {fs::relative(game), game},             // relative to the current folder
      {game / "empty", std::nullopt},
      {game / "no_characters", std::nullopt},  // data without the character file
      {game / "no_characters" / "data", std::nullopt},
      {game / "missing", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<fs::path> found = game_folder::GameFolderFor(c.chosen);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.chosen;
    if (found) {
      EXPECT_TRUE(fs::equivalent(*found, *c.expected)) << c.chosen << " -> " << *found;
    }
  }
}

TEST_F(GameFolderTest, start_folder_command_line_wins_then_the_remembered_folder_while_it_exists) {
  const fs::path remembered = Root() / "empty";
  EXPECT_EQ(game_folder::StartFolder(std::nullopt), std::nullopt);  // nothing remembered yet
  game_folder::Remember(remembered);
  EXPECT_EQ(game_folder::StartFolder(std::nullopt), remembered);
  EXPECT_EQ(game_folder::StartFolder(Root()), Root());
  fs::remove(remembered);
  EXPECT_EQ(game_folder::StartFolder(std::nullopt), std::nullopt);  // gone: the current folder stays
}

TEST(GameFolderText, paths_round_trip_through_utf8) {
  const std::string utf8 = "/tmp/游戏 数据/data";
  EXPECT_EQ(game_folder::ToUtf8(game_folder::FromUtf8(utf8)), utf8);
}

}  // namespace
}  // namespace tavrel::test
