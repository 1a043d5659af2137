/*
 * Feeds short monstermap.txt texts to ReadMonsterMapFile and compares the index it fills,
 * g_monsterMaps. A line's first number is filed under each later number of that line, so "5 10 11
 * 12" puts 5 into the sets of 10, 11 and 12. A piece that is not a number counts as 0.
 */
#include <string>

#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using MonsterMapReaderTest = ReaderTest;
using Placements = std::unordered_map<int32_t, std::set<int32_t>>;

TEST_F(MonsterMapReaderTest, line_shapes) {
  struct Case {
    const char* text;
    Placements expected;
  } cases[] = {
      {"5 10 11 12", {{10, {5}}, {11, {5}}, {12, {5}}}},
      {"5 10\n5 10\n6 10", {{10, {5, 6}}}},
      {"5  10", {{0, {5}}, {10, {5}}}},         // two blanks: an empty piece, character 0
      {"5 10\t11 12", {{10, {5}}, {12, {5}}}},  // a tab does not separate
      {"5", {}},
      {"  5 10  // 11", {{10, {5}}}},
      {"5 10 ; 11", {{10, {5}}}},
      {"5 10 # 11", {{10, {5}}}},
      {"// 5 10\n\n   \n", {}},
      {"map 10", {{10, {0}}}},
      {"-1 -2 x", {{-2, {-1}}, {0, {-1}}}},
  };
  for (const Case& c : cases) {
    // SetUp empties the store once per test, so each row clears it again to be judged on its own
    // text alone.
    CurrentStore().Clear();
    folder_.Write("monstermap.txt", c.text);
    ReadMonsterMapFile(folder_.Root());
    EXPECT_EQ(g_monsterMaps, c.expected) << c.text;
  }
}

TEST_F(MonsterMapReaderTest, missing_file_leaves_the_index_empty) {
  ReadMonsterMapFile(folder_.Root());
  EXPECT_TRUE(g_monsterMaps.empty());
}

}  // namespace
