// `character NAME` answers with the first character of that name, as it always has; the window's
// list reaches the others by their place.
#include <string>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

TEST_F(CliTest, character_of_a_repeated_name_shows_the_first_of_that_name) {
  folder_.Write("Players.txt",
                "[character]\ncode = 飢餓熊\nlevel = 3\n\n"
                "[character]\ncode = 飢餓熊\nlevel = 9\n");
  folder_.Write("DROPITEM.TXT", "");
  folder_.Write("item.txt", "");
  folder_.Write("item2.txt", "");
  const CliResult result = Run({"character", "饥饿熊"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("等级\t3\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("等级\t9\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("player = 饥饿熊, player_line = 1\n"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace tavrel::test
