/*
 * Checks how ReadArmyFile turns the blocks of army.txt into g_armyMaps, the set of map ids held
 * for a name. A test writes the file into its folder, runs the reader on the folder's root and
 * compares the index with the expected one.
 */
#include <string>

#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using ArmyReaderTest = ReaderTest;
using ArmyMaps = std::unordered_map<std::string, std::set<int32_t>>;

TEST_F(ArmyReaderTest, every_name_gets_every_map_of_its_block) {
  folder_.Write("army.txt",
                "[army]\n"
                "list = 關羽, 張飛\n"
                "map = 5\n"
                "map = 6\n"
                "[army]\n"
                "list = 關羽\n"
                "map = 7, 8\n");
  ReadArmyFile(folder_.Root());
  EXPECT_EQ(g_armyMaps, (ArmyMaps{{Gbk("关羽"), {5, 6, 7}}, {Gbk("张飞"), {5, 6}}}));
}

// Names and maps pair up over the whole block, so their order inside it does not matter: list a,
// map 1, list b, map 2 gives both names {1, 2}. A header followed by ; opens no block, while one
// followed by // does.
TEST_F(ArmyReaderTest, block_shapes) {
  struct Case {
    const char* text;
    ArmyMaps expected;
  } cases[] = {
      {"[army]\nlist = a,,b,\nmap = 1", {{"a", {1}}, {"b", {1}}}},
      {"[army]\nlist = a, b // c\nmap = 1", {{"a", {1}}, {"b // c", {1}}}},
      {"list = a\nmap = 1\n[army]\nlist = b\nmap = 2", {{"b", {2}}}},
      {"[army]\nlist = a\n[army] ; x\nmap = 1\n[ARMY]\nmap = 2", {{"a", {1, 2}}}},
      {"[army] // first\nlist = a\nmap = 1", {{"a", {1}}}},
      {"[army]\nlist = a\n[army]\nmap = 2\n[army]\nlist = b", {}},
      {"[army]\nlist = a\nmap = , 3", {}},
      {"[army]\nlist = a\nmap = x", {{"a", {0}}}},
      {"[army]\nList = a\nmap = 1\nMap = 2\nlist = b ; c", {{"b", {1}}}},
      {"[army]\nlist = a\nmap = 1\nlist = b\nmap = 2", {{"a", {1, 2}}, {"b", {1, 2}}}},
  };
  for (const Case& c : cases) {
    CurrentStore().Clear();
    folder_.Write("army.txt", c.text);
    ReadArmyFile(folder_.Root());
    EXPECT_EQ(g_armyMaps, c.expected) << c.text;
  }
}

// ReadCharacterFile runs the army reader itself, so army.txt needs no call of its own here. The
// lookup works only if both readers convert the name alike.
TEST_F(ArmyReaderTest, traditional_names_match_characters_written_alike) {
  folder_.Write("army.txt", "[army]\nlist = 黃巾賊\nmap = 4\n");
  folder_.Write("Players.txt", "[character]\ncode = 黃巾賊\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  EXPECT_EQ(g_armyMaps.at(g_players.at(0).name), std::set<int32_t>{4});
}

TEST_F(ArmyReaderTest, missing_file_leaves_the_index_empty) {
  ReadArmyFile(folder_.Root());
  EXPECT_TRUE(g_armyMaps.empty());
}

}  // namespace
