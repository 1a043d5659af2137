/*
 * Writes small Players.txt files into the fixture's folder, reads them and compares the records in
 * g_players and the names per drop id in g_dropOwners with what is expected. Most tests go through
 * ReadCharacterFile, which also runs the readers of the header and map files, so a test that needs
 * officer names writes officer.h before it reads. Two tests take the steps apart:
 * CharacterFileReading hands out characters and drop owners without touching the store, and
 * PutCharacters and PutDropOwners merge such results into it. Reading adds to what the store
 * holds, so tests that read several texts clear it in between.
 */
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "loading/character_file.h"
#include "loading/file_parts.h"
#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using CharacterReaderTest = ReaderTest;

// One code line gives two fields, the text as read and its GBK form under code_gb2312. The office
// number 3 is replaced by the name officer.h defines for it, while the value of name stays in
// Big5.
TEST_F(CharacterReaderTest, reads_a_block_with_its_special_keys) {
  folder_.Write("officer.h", "#define off_將軍\t3\n");
  folder_.Write("Players.txt",
                "// characters\n"
                "[character]\n"
                "code = 關羽\n"
                "name = 關雲長\n"
                "office = 3\n"
                "equip_weapon = 青龍偃月刀\n"
                "call_sol5 = 長槍兵\n"
                "drop = 12\n"
                "hp = 100\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  // An ASSERT rather than an EXPECT, because the next line indexes the list and must not run on an
  // empty one.
  ASSERT_EQ(g_players.size(), 1u);
  const PlayerStruct& guan = g_players[0];
  EXPECT_EQ(guan.name, Gbk("关羽"));
  EXPECT_EQ(guan.line, 2);
  EXPECT_EQ(guan.fields, (Fields{
                             {"code", Big5("關羽")},
                             {"code_gb2312", Gbk("关羽")},
                             {"name", Big5("關雲長")},
                             {"office", Gbk("off_将军")},
                             {"equip_weapon", Gbk("青龙偃月刀")},
                             {"call_sol5", Gbk("长枪兵")},
                             {"drop", "12"},
                             {"hp", "100"},
                         }));
  EXPECT_TRUE(guan.names.empty());
  EXPECT_TRUE(guan.mapIds.empty());
  EXPECT_EQ(g_dropOwners.at(12), std::set<std::string>{Gbk("关羽")});
}

// The second list marks the edges of the key match: call_sol counts only with 1 to 5 and nothing
// after it, and upper and lower case differ.
TEST_F(CharacterReaderTest, converts_every_name_key) {
  std::string text = "[character]\n";
  const char* keys[] = {"special_attack", "equip_weapon", "equip_horse", "equip_shield", "boss_soul_item",
                        "call_sol1",      "call_sol2",    "call_sol3",   "call_sol4",    "call_sol5"};
  // Keys next to those in length or spelling keep their values as read.
  const char* others[] = {"equip_other", "call_sol0",   "call_sol6", "call_solx", "call_sol",       "call_sol10",
                          "Equip_horse", "equip_Horse", "codes",     "ofice",     "boss_soul_iten", "special_attacks"};
  for (const char* key : keys) text += std::string(key) + " = 馬\n";
  for (const char* key : others) text += std::string(key) + " = 馬\n";
  folder_.Write("Players.txt", text);
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  const FieldList& fields = g_players.at(0).fields;
  ASSERT_EQ(fields.size(), std::size(keys) + std::size(others));
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(fields[i].second, Gbk("马")) << keys[i];
  // Fields keep the order of the file, so the untouched keys start right after the converted ones,
  // at index 10.
  for (size_t i = 0; i < std::size(others); ++i) EXPECT_EQ(fields[std::size(keys) + i].second, Big5("馬")) << others[i];
}

// A drop line files the name known at that moment. In the second block drop comes before code, so
// id 12 gets the empty name and never 乙. 13x counts as 13, while 0, -3 and none file no owner,
// though all four pairs stay in the record's fields.
TEST_F(CharacterReaderTest, drop_files_the_name_the_record_has_at_that_line) {
  folder_.Write("Players.txt",
                "[character]\ncode = 甲\ndrop = 12\n"
                "[character]\ndrop = 12\ncode = 乙\n"
                "[character]\ncode = 丙\ndrop = 0\ndrop = -3\ndrop = none\ndrop = 13x\n"
                "[character]\ncode = 甲\ndrop = 12\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  ASSERT_EQ(g_players.size(), 4u);
  EXPECT_EQ(g_dropOwners.at(12), (std::set<std::string>{"", Gbk("甲")}));
  EXPECT_EQ(g_dropOwners.at(13), std::set<std::string>{Gbk("丙")});
  EXPECT_EQ(g_dropOwners.size(), 2u);
  EXPECT_EQ(g_players[2].fields.size(), 6u);  // code, code_gb2312 and the four drop pairs
}

// Owners are sets, so the second reading adds no name twice, while the characters are appended
// again: two readings of two blocks make four records.
TEST_F(CharacterReaderTest, drop_owners_join_what_the_store_held_before) {
  // The file read into a store that holds drop owners already (read without emptying it first).
  folder_.Write("Players.txt", "[character]\ncode = 甲\ndrop = 12\n[character]\ncode = 乙\ndrop = 13\n");
  g_dropOwners[12].insert("earlier");
  g_dropOwners[40].insert("earlier");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  EXPECT_EQ(g_dropOwners, (std::map<int32_t, std::set<std::string>>{
                              {12, {"earlier", Gbk("甲")}}, {13, {Gbk("乙")}}, {40, {"earlier"}}}));
  EXPECT_EQ(g_players.size(), 4u);
}

// The file is read in parts of about this many bytes while the object lives.
class PartBytes {
 public:
  // The part size is a setting shared by the whole program, so the old value must be saved before
  // the new one is set. The destructor puts it back even when a failed ASSERT leaves the test
  // early.
  explicit PartBytes(uint64_t bytes) : before_(FilePartBytes()) { SetFilePartBytes(bytes); }
  ~PartBytes() { SetFilePartBytes(before_); }
  // A copy would restore the setting a second time, possibly while another object's size should
  // still be in force.
  PartBytes(const PartBytes&) = delete;
  PartBytes& operator=(const PartBytes&) = delete;

 private:
  uint64_t before_;
};

TEST_F(CharacterReaderTest, a_file_read_in_parts_files_what_it_files_read_whole) {
  // Blocks of many sizes, the same drop ids and names in far-apart blocks, lines before the first
  // header, comments, a header with a comment, every line end.
  std::string text = "// characters\r\nnote = before any block\n";
  const char* names[] = {"甲", "乙", "丙", "丁"};
  // For i = 5 this gives a header with a comment, code = 乙, five hp lines from 50 to 54 with a
  // blank line after each, and drop = 15. As 5 % 4 is 1, a commented-out header and drop = 99
  // follow; that header opens no block, so 99 belongs to 乙 as well.
  for (int i = 0; i < 30; ++i) {
    text += i % 5 == 0 ? "[character] // again\r\n" : "[character]\n";
    text += std::string("code = ") + names[i % 4] + (i % 3 == 0 ? "\r" : "\n");
    for (int j = 0; j < i % 7; ++j) text += "hp = " + std::to_string(i * 10 + j) + "\n\n";
    text += "drop = " + std::to_string(10 + i % 6) + "\n";
    if (i % 4 == 1) text += "// [character]\ndrop = 99\n";
  }
  folder_.Write("officer.h", "#define off_甲\t3\n");
  folder_.Write("Players.txt", text);
  std::vector<PlayerStruct> players;
  std::map<int32_t, std::set<std::string>> owners;
  {
    // 2 to the power of 40 bytes is far more than the text holds, so this reading takes the file
    // as one part and sets the standard for the others.
    PartBytes whole(uint64_t{1} << 40);
    ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
    players = g_players;
    owners = g_dropOwners;
  }
  ASSERT_EQ(players.size(), 30u);
  // The smallest sizes are shorter than a header line, which has 12 bytes with its line end, so a
  // part's nominal end can fall inside a header, a value or a block.
  for (const uint64_t bytes : {1, 7, 40, 100, 333, 1000}) {
    PartBytes parts(bytes);
    CurrentStore().Clear();
    ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
    EXPECT_EQ(g_players, players) << bytes;
    EXPECT_EQ(g_dropOwners, owners) << bytes;
    // Read again into the store that holds them: appended and joined, as whole.
    ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
    ASSERT_EQ(g_players.size(), 60u);
    EXPECT_EQ(std::vector<PlayerStruct>(g_players.begin() + 30, g_players.end()), players) << bytes;
    EXPECT_EQ(g_dropOwners, owners) << bytes;
  }
}

// The characters are taken first and the owners after them, and the global store must still be
// empty at the end. At 8 bytes a part is smaller than either block.
TEST_F(CharacterReaderTest, the_reading_gives_characters_then_drop_owners_and_touches_no_store) {
  folder_.Write("Players.txt", "[character]\ncode = 甲\ndrop = 12\n[character]\ncode = 乙\ndrop = 13\n");
  PartBytes parts(8);
  {
    CharacterFileReading reading(folder_.Root(), {});
    ASSERT_TRUE(reading.IsOpen());
    const std::vector<PlayerStruct> characters = reading.TakeCharacters();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[1].name, Gbk("乙"));
    EXPECT_EQ(characters[1].line, 4);  // the file's line, though a part of its own read it
    EXPECT_EQ(reading.TakeDropOwners(), (DropOwners{{12, {Gbk("甲")}}, {13, {Gbk("乙")}}}));
    EXPECT_TRUE(g_players.empty());
    EXPECT_TRUE(g_dropOwners.empty());
  }
  // A reading given up after its characters waits for the owners' join and drops it.
  {
    CharacterFileReading reading(folder_.Root(), {});
    // TakeDropOwners is not called here; the reading is destroyed at the end of this scope, before
    // the file is removed below.
    EXPECT_EQ(reading.TakeCharacters().size(), 2u);
  }
  // Without the file there is nothing.
  std::filesystem::remove(folder_.DataPath("Players.txt"));
  CharacterFileReading missing(folder_.Root(), {});
  // Both Take calls may still be made on a reading that did not open, and they give empty results.
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_TRUE(missing.TakeCharacters().empty());
  EXPECT_TRUE(missing.TakeDropOwners().empty());
}

// Id 12 is in the store and in the new owners, so its names are united; id 14 is new and comes in
// whole.
TEST_F(CharacterReaderTest, put_appends_characters_and_joins_drop_owners_with_the_stores) {
  g_players.emplace_back().name = "earlier";
  g_dropOwners[12] = {"earlier"};
  std::vector<PlayerStruct> characters(1);
  characters[0].name = "later";
  DropOwners owners{{12, {"later"}}, {14, {"other"}}};
  PutCharacters(CurrentStore(), characters);
  PutDropOwners(CurrentStore(), owners);
  ASSERT_EQ(g_players.size(), 2u);
  EXPECT_EQ(g_players[1].name, "later");
  EXPECT_EQ(g_dropOwners, (DropOwners{{12, {"earlier", "later"}}, {14, {"other"}}}));
}

// A ; or # ends the value, and so does a second equals sign, but // does not: 100 // note stays
// whole. Blanks and tabs around key and value are dropped.
TEST_F(CharacterReaderTest, comments_in_values) {
  struct Case {
    const char* line;
    const char* value;
  } cases[] = {
      {"hp = 100 // note", "100 // note"}, {"hp = 100 ; note", "100"}, {"hp = 100 # note", "100"},
      {"hp = 100 = 200", "100"},           {"  hp\t=\t100\t", "100"},
  };
  for (const Case& c : cases) {
    CurrentStore().Clear();
    folder_.Write("Players.txt", std::string("[character]\n") + c.line + "\n");
    ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
    EXPECT_EQ(g_players.at(0).fields, (Fields{{"hp", c.value}})) << c.line;
  }
}

// Only mp = 4 survives. The first hp stands before any block, and the others lack a key, a value
// or the equals sign, or are commented out. The last three bracketed lines neither open a block
// nor close the current one, so mp still lands in the first record.
TEST_F(CharacterReaderTest, lines_that_are_not_entries) {
  folder_.Write("Players.txt",
                "hp = 1\n"
                "[character]\n"
                "// hp = 2\n"
                "hp =\n"
                "= 3\n"
                "hp\n"
                "hp = ; x\n"
                "code = \n"
                "[Character]\n"
                "[character] ; x\n"
                "[monster]\n"
                "mp = 4\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  ASSERT_EQ(g_players.size(), 1u);
  EXPECT_EQ(g_players[0].fields, (Fields{{"mp", "4"}}));
  EXPECT_EQ(g_players[0].name, "");
}

TEST_F(CharacterReaderTest, empty_code_keeps_the_previous_name_and_a_comment_is_a_value) {
  folder_.Write("Players.txt", "[character]\ncode = 甲\ncode =\n[character]\ncode = // x\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  ASSERT_EQ(g_players.size(), 2u);
  EXPECT_EQ(g_players[0].name, Gbk("甲"));
  EXPECT_EQ(g_players[0].fields.size(), 2u);
  EXPECT_EQ(g_players[1].name, "// x");
}

// A header directly after another leaves a record that is empty but for its line. In the last
// block the second code replaces the name, yet both lines keep their two fields each, which makes
// four.
TEST_F(CharacterReaderTest, headers_open_blocks) {
  folder_.Write("Players.txt",
                "[character] // first\n"
                "code = 甲\n"
                "[character]\n"
                "[character]\n"
                "code = 乙\n"
                "code = 丙\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  ASSERT_EQ(g_players.size(), 3u);
  EXPECT_EQ(g_players[0].name, Gbk("甲"));
  EXPECT_EQ(g_players[0].line, 1);
  PlayerStruct empty;
  empty.line = 3;
  EXPECT_EQ(g_players[1], empty);
  EXPECT_EQ(g_players[2].name, Gbk("丙"));
  EXPECT_EQ(g_players[2].line, 4);
  EXPECT_EQ(g_players[2].fields.size(), 4u);
}

// No header follows the last block, so the end of the file has to store it, and a trailing blank
// line must not store it again.
TEST_F(CharacterReaderTest, last_block_is_stored_once_with_or_without_final_line_end) {
  for (const char* text :
       {"[character]\ncode = 甲\n[character]\ncode = 乙", "[character]\ncode = 甲\n[character]\ncode = 乙\n\n"}) {
    CurrentStore().Clear();
    folder_.Write("Players.txt", text);
    ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
    ASSERT_EQ(g_players.size(), 2u);
    EXPECT_EQ(g_players[1].name, Gbk("乙"));
    EXPECT_EQ(g_players[1].fields.size(), 2u);
  }
}

TEST_F(CharacterReaderTest, same_names_are_all_kept) {
  folder_.Write("Players.txt", "[character]\ncode = 甲\ndrop = 5\n[character]\ncode = 甲\ndrop = 5\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  EXPECT_EQ(g_players.size(), 2u);
  EXPECT_EQ(g_dropOwners.at(5), std::set<std::string>{Gbk("甲")});
}

// The key is the text, not the number, so 03 does not find the entry for 3 and stays as written.
TEST_F(CharacterReaderTest, office_is_looked_up_by_its_text_as_written) {
  folder_.Write("officer.h", "#define off_甲\t3\n");
  folder_.Write("Players.txt", "[character]\noffice = 3\noffice = 03\noffice = 4\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  EXPECT_EQ(g_players.at(0).fields, (Fields{{"office", Gbk("off_甲")}, {"office", "03"}, {"office", "4"}}));
  // Looking up the unknown offices 03 and 4 must not add entries to the index.
  EXPECT_EQ(g_officeNames.size(), 1u);
}

TEST_F(CharacterReaderTest, long_lines_are_read_whole_and_lines_count_physically) {
  const std::string longValue(5000, 'x');
  folder_.Write("Players.txt", "[character]\nnote = " + longValue + " = y\n[character]\ncode = 甲\n");
  ASSERT_TRUE(ReadCharacterFile(folder_.Root()));
  ASSERT_EQ(g_players.size(), 2u);
  EXPECT_EQ(g_players[0].fields, (Fields{{"note", longValue}}));
  EXPECT_EQ(g_players[1].line, 3);
}

// The result is false because Players.txt is absent, yet the five other indexes are filled, so a
// caller cannot take false to mean an untouched store.
TEST_F(CharacterReaderTest, runs_the_header_and_map_readers_first_even_without_its_own_file) {
  folder_.Write("officer.h", "#define off_甲\t1\n");
  folder_.Write("Players.h", "#define role_甲\t2\n");
  folder_.Write("stage.h", "#define city_甲\t3\n");
  folder_.Write("monstermap.txt", "3 2\n");
  folder_.Write("army.txt", "[army]\nlist = 甲\nmap = 3\n");
  EXPECT_FALSE(ReadCharacterFile(folder_.Root()));
  EXPECT_TRUE(g_players.empty());
  EXPECT_TRUE(g_dropOwners.empty());
  EXPECT_EQ(g_officeNames.size(), 1u);
  EXPECT_EQ(g_roleIds.size(), 1u);
  EXPECT_EQ(g_cityNames.size(), 1u);
  EXPECT_EQ(g_monsterMaps.size(), 1u);
  EXPECT_EQ(g_armyMaps.size(), 1u);
}

}  // namespace
