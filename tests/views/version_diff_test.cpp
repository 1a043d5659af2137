/*
 * Checks CompareVersions and ChangelogGroups end to end, from the text of small game files to the
 * changes shown. A test has LoadVersion write and load an older and a newer set of files into two
 * separate stores, and passes the older one first, since added, removed, gained and lost all
 * depend on that order. The result is flattened to UTF-8 lines by Render for characters and items,
 * RenderDrops for drops or RenderChangelog for the finished text. These lines are compared as
 * whole lists, so the order of changes is under test as much as their content, and an unexpected
 * extra change fails too.
 */
#include "views/version_diff.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "loading/load.h"
#include "store/current_store.h"
#include "support/fixture.h"
#include "views/version_changelog.h"

using namespace tavrel;

namespace {

using tavrel::test::DataFolder;
using tavrel::test::Gbk;
using tavrel::test::Utf8;

// A data file's name and its text in UTF-8 (written in Big5).
using GameFile = std::pair<std::string, std::string>;

// The files loaded as "分析文件" loads them, into a store of their own.
StoreData LoadVersion(std::initializer_list<GameFile> files) {
  DataFolder folder;
  folder.Write("Players.txt", "");  // the load reads the items only when the character file opens
  // These writes come after the empty Players.txt, so a test that lists its own Players.txt
  // replaces that placeholder. A test about items alone can leave it out and still get its items
  // loaded.
  for (const auto& [name, text] : files) folder.Write(name, text);
  StoreData version;
  LoadGameData(folder.Root(), version);
  return version;
}

// An empty list gives "[]", which the expected lines use for a side that lacks the field
// altogether.
std::string Join(const std::vector<std::string>& gbkTexts) {
  std::string joined;
  for (const std::string& text : gbkTexts) joined += (joined.empty() ? "" : "|") + Utf8(text);
  return "[" + joined + "]";
}

// The same form for drop probabilities: {5, 6} gives "[5|6]", and an item the table does not name
// gives "[]".
std::string Join(const std::vector<int32_t>& numbers) {
  std::string joined;
  for (int32_t n : numbers) joined += (joined.empty() ? "" : "|") + std::to_string(n);
  return "[" + joined + "]";
}

// One line per change in UTF-8: "+ NAME@POS", "- NAME@POS", "~ NAME OLDPOS>NEWPOS" followed by
// "  KEY(LABEL) [OLD] > [NEW]" per field, and "drop KIND SOURCE ITEM [OLD] > [NEW]".
std::vector<std::string> Render(const RecordChanges& records) {
  std::vector<std::string> lines;
  // The position is the zero-based place of the record among the blocks of its file, and blocks
  // without a name count too. With blocks 蛇, 狼, (no name), 狼, 狼 the last one is "+ 狼@4".
  for (const RecordRef& r : records.added) lines.push_back("+ " + Utf8(r.name) + "@" + std::to_string(r.position));
  for (const RecordRef& r : records.removed) lines.push_back("- " + Utf8(r.name) + "@" + std::to_string(r.position));
  for (const RecordChange& r : records.changed) {
    lines.push_back("~ " + Utf8(r.name) + " " + std::to_string(r.oldPosition) + ">" + std::to_string(r.newPosition));
    for (const FieldChange& f : r.fields) {
      // The key is printed as it stands, while the label and the values are converted from GBK.
      lines.push_back("  " + f.key + "(" + Utf8(f.label) + ") " + Join(f.oldValues) + " > " + Join(f.newValues));
    }
  }
  return lines;
}

std::vector<std::string> RenderDrops(const VersionDiff& diff) {
  std::vector<std::string> lines;
  for (const DropChange& d : diff.drops) {
    // One line per pair of source and item. An item that stands several times in a table keeps its
    // probabilities together in one list instead of giving several lines.
    lines.push_back(std::string("drop ") + (d.kind == DropSourceKind::Character ? "char " : "bag ") + Utf8(d.source) +
                    " " + Utf8(d.item) + " " + Join(d.oldProbabilities) + " > " + Join(d.newProbabilities));
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(VersionDiffRecords, names_pair_by_occurrence_and_the_rest_are_added_or_removed_as_often_as_they_stand) {
  const StoreData before = LoadVersion({{"Players.txt",
                                         "[character]\ncode = 狼\nhp = 1\n"
                                         "[character]\ncode = 狼\nhp = 2\n"
                                         "[character]\ncode = 山賊\n"
                                         "[character]\nhp = 9\n"  // no name: left out
                                         "[character]\ncode = 虎\n"
                                         "[character]\ncode = 虎\n"}});
  const StoreData after = LoadVersion({{"Players.txt",
                                        "[character]\ncode = 蛇\n"
                                        "[character]\ncode = 狼\nhp = 1\n"
                                        "[character]\nhp = 8\n"
                                        "[character]\ncode = 狼\nhp = 3\n"
                                        "[character]\ncode = 狼\nhp = 4\n"
                                        "[character]\ncode = 虎\n"}});
  const VersionDiff diff = CompareVersions(before, after);
  // The first 狼 of each side pair up and are equal, so they give no line. The second ones pair as
  // 1>3 with hp 2 against 3, and the third has no partner and is added. The first 虎 moves from 4
  // to 5 without a line, because a new position alone is no change; the second 虎 is removed.
  EXPECT_EQ(Render(diff.characters),
            (Lines{"+ 蛇@0", "+ 狼@4", "- 山贼@2", "- 虎@5", "~ 狼 1>3", "  hp(血量HP) [2] > [3]"}));
  // Neither side has an item.txt, so there are no items to compare.
  EXPECT_TRUE(diff.items.Empty());
}

TEST(VersionDiffRecords, keys_come_in_new_order_then_old_only_keys_with_every_value_in_file_order) {
  const StoreData before = LoadVersion({{"item.txt",
                                         "[item]\ncode = 鐵劍\nweight = 5\nadd_attack_power = 10\nnote = 甲\n"
                                         "note = 乙\nold_key = 1\nlevel = 3\n"}});
  // The keys are shuffled on purpose. weight and level keep their values but move, and code stands
  // twice; none of them may show up as a change.
  const StoreData after =
      LoadVersion({{"item.txt",
                    "[item]\ncode = 鐵劍\nnote = 甲\nadd_attack_power = 12\ncode = 鐵劍\nnew_key = 7\n"
                    "weight = 5\nlevel = 3\n"}});
  const VersionDiff diff = CompareVersions(before, after);
  // The first three keys follow the new block, and old_key comes last because the new block lacks
  // it. A key without a label of its own, such as note, is labelled with the key itself.
  EXPECT_EQ(Render(diff.items),
            (Lines{"~ 铁剑 0>0", "  note(note) [甲|乙] > [甲]", "  add_attack_power(攻击力) [10] > [12]",
                   "  new_key(new_key) [] > [7]", "  old_key(old_key) [1] > []"}));
}

TEST(VersionDiffRecords, identical_versions_differ_in_nothing) {
  // Repeated names are the risky case here: two 狼 blocks, and 鐵劍 twice in one table with 50 and 7.
  // Pairing them wrongly would report differences between equal files.
  const std::initializer_list<GameFile> files = {
      {"Players.txt", "[character]\ncode = 狼\ndrop = 10\nhp = 5\n[character]\ncode = 狼\n"},
      {"DROPITEM.TXT", "drop = 10, 鐵劍, 50, 鐵劍, 7\n"},
      {"item.txt", "[item]\ncode = 鐵劍\n[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 10\n"}};
  // The files are loaded twice, so the two sides are separate stores and can only match by
  // content.
  const VersionDiff diff = CompareVersions(LoadVersion(files), LoadVersion(files));
  EXPECT_TRUE(diff.Empty());
}

// A character's values are stored as read (Big5) but for the names the reader converts; the diff
// shows them converted once, comments included, and tokens put into words as the detail does.
TEST(VersionDiffRecords, values_are_shown_as_the_detail_view_shows_them) {
  const StoreData before = LoadVersion({{"officer.h", "#define off_將軍\t3\n"},
                                        {"Players.txt",
                                         "[character]\ncode = 狼\nnote = 舊的 // 說明\nequip_weapon = 鐵劍\n"
                                         "office = 3\nfunction = effFun_POISON\n"}});
  const StoreData after = LoadVersion({{"officer.h", "#define off_將軍\t3\n"},
                                       {"Players.txt",
                                        "[character]\ncode = 狼\nnote = 新的 // 說明\nequip_weapon = 長槍\n"
                                        "office = 4\nfunction = effFun_STUN\n"}});
  const VersionDiff diff = CompareVersions(before, after);
  // 3 is defined in officer.h and reads 将军, whereas 4 has no definition and stays a number. The
  // trailing // text belongs to the value of note and is shown with it.
  EXPECT_EQ(Render(diff.characters),
            (Lines{"~ 狼 0>0", "  note(note) [旧的 // 说明] > [新的 // 说明]", "  equip_weapon(武器) [铁剑] > [长枪]",
                   "  office(官职) [将军] > [4]", "  function(普攻效果) [中毒] > [晕眩]"}));
}

// A value that differs as read but reads the same once converted is no change.
TEST(VersionDiffRecords, values_that_read_the_same_are_no_change) {
  const StoreData before = LoadVersion({{"Players.txt", "[character]\ncode = 狼\nnote = 後\n"}});
  const StoreData after = LoadVersion({{"Players.txt", "[character]\ncode = 狼\nnote = 后\n"}});
  // The loaded characters must really differ. If they were equal already, the empty diff below
  // would prove nothing about the conversion.
  ASSERT_NE(before.players, after.players);
  EXPECT_TRUE(CompareVersions(before, after).Empty());
}

// 狼 and 虎 share table 10, the bag 福袋 opens into it too.
TEST(VersionDiffDrops, a_shared_table_changes_under_every_character_and_bag_that_uses_it) {
  const auto version = [](const char* table) {
    return LoadVersion({{"Players.txt", "[character]\ncode = 狼\ndrop = 10\n[character]\ncode = 虎\ndrop = 10\n"},
                        {"DROPITEM.TXT", table},
                        {"item.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 10\n"}});
  };
  // Both stores are temporaries that are gone before the diff is read, so a VersionDiff must own
  // its names and values and not point into the stores.
  const VersionDiff diff =
      CompareVersions(version("drop = 10, 鐵劍, 50, 藥水, 5\n"), version("drop = 10, 鐵劍, 25, 藥水, 5, 藥水, 6\n"));
  // Characters come before bags, and within a source the items follow the table. 藥水 gains a second
  // entry, hence [5] > [5|6].
  EXPECT_EQ(RenderDrops(diff), (Lines{"drop char 狼 铁剑 [50] > [25]", "drop char 狼 药水 [5] > [5|6]",
                                      "drop char 虎 铁剑 [50] > [25]", "drop char 虎 药水 [5] > [5|6]",
                                      "drop bag 福袋 铁剑 [50] > [25]", "drop bag 福袋 药水 [5] > [5|6]"}));
  // The drop field of both characters is still 10. A change inside the table is a drop change and
  // must not count as a change of the record.
  EXPECT_TRUE(diff.characters.Empty());
}

TEST(VersionDiffDrops, a_changed_drop_id_shows_the_items_gained_and_lost) {
  const auto version = [](const char* drop) {
    return LoadVersion({{"Players.txt", std::string("[character]\ncode = 狼\n") + drop + "drop = 30\n"},
                        {"DROPITEM.TXT", "drop = 10, 鐵劍, 50, 藥水, 5\ndrop = 20, 長槍, 7, 藥水, 5, 鐵劍, 1\n"}});
  };
  // Only the first `drop` field counts, as in the character detail.
  const VersionDiff diff = CompareVersions(version("drop = 10\n"), version("drop = 20\n"));
  // 藥水 has 5 in both tables and gives no line. The others follow the order of the new table 20:
  // 長槍, then 鐵劍.
  EXPECT_EQ(RenderDrops(diff), (Lines{"drop char 狼 长枪 [] > [7]", "drop char 狼 铁剑 [50] > [1]"}));
  // The record comparison, unlike the drops, lists both drop fields, so 30 appears on each side.
  EXPECT_EQ(Render(diff.characters), (Lines{"~ 狼 0>0", "  drop(掉落ID) [10|30] > [20|30]"}));
}

// The purse holds the chest; only the chest's table changes, and the purse gains a sack.
TEST(VersionDiffDrops, a_bag_in_a_bag_is_a_source_of_its_own) {
  const auto version = [](const char* tables) {
    return LoadVersion({{"Players.txt", "[character]\ncode = 狼\n"},
                        {"DROPITEM.TXT", tables},
                        {"item.txt",
                         "[item]\ncode = 錢袋\ntype = itemTypeLetto\nuse_magic_id = 21\n"
                         "[item]\ncode = 寶箱\ntype = itemTypeLetto\nuse_magic_id = 20\n"
                         "[item]\ncode = Sack\ntype = itemTypeLetto\n"}});
  };
  const VersionDiff diff = CompareVersions(version("drop = 20, 藥水, 5\ndrop = 21, 寶箱, 1\n"),
                                           version("drop = 20, 藥水, 9\ndrop = 21, 寶箱, 1, SACK, 2\n"));
  // The purse reports its own new entry but not the 藥水 change inside the chest, which stands under
  // the chest alone. SACK from the table is reported in lower case.
  EXPECT_EQ(RenderDrops(diff), (Lines{"drop bag 钱袋 sack [] > [2]", "drop bag 宝箱 药水 [5] > [9]"}));
}

TEST(VersionDiffDrops, a_source_on_one_side_only_gives_or_gave_everything_its_table_names) {
  const StoreData before =
      LoadVersion({{"Players.txt", "[character]\ncode = 狼\ndrop = 10\n"},
                   {"DROPITEM.TXT", "drop = 10, 鐵劍, 50\ndrop = 20, 藥水, 5\n"},
                   {"item.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n"}});
  // The tables are the same as before; what changes is who uses them. Without an item.txt the bag
  // is gone as well.
  const StoreData after = LoadVersion({{"Players.txt", "[character]\ncode = 虎\ndrop = 20\n"},
                                       {"DROPITEM.TXT", "drop = 10, 鐵劍, 50\ndrop = 20, 藥水, 5\n"}});
  const VersionDiff diff = CompareVersions(before, after);
  // The character of the new side comes first, then the one found only in the old version, then
  // the bag.
  EXPECT_EQ(RenderDrops(diff),
            (Lines{"drop char 虎 药水 [] > [5]", "drop char 狼 铁剑 [50] > []", "drop bag 福袋 药水 [5] > []"}));
}

TEST(VersionDiffDrops, a_missing_table_gives_nothing) {
  const auto version = [](const char* tables) {
    return LoadVersion({{"Players.txt", "[character]\ncode = 狼\ndrop = 10\n[character]\ncode = 虎\ndrop = 99\n"},
                        {"DROPITEM.TXT", tables}});
  };
  // Table 10 becomes 11, so 狼 loses its drops, and nothing reports table 11 because no source uses
  // it. 虎 points to table 99, which neither side has, and gives no line.
  EXPECT_EQ(RenderDrops(CompareVersions(version("drop = 10, 鐵劍, 50\n"), version("drop = 11, 鐵劍, 50\n"))),
            (Lines{"drop char 狼 铁剑 [50] > []"}));
  EXPECT_EQ(RenderDrops(CompareVersions(version("drop = 11, 鐵劍, 50\n"), version("drop = 10, 鐵劍, 50\n"))),
            (Lines{"drop char 狼 铁剑 [] > [50]"}));
  // No drop table file at all on the new side.
  const StoreData without = LoadVersion({{"Players.txt", "[character]\ncode = 狼\ndrop = 10\n"}});
  EXPECT_EQ(RenderDrops(CompareVersions(version("drop = 10, 鐵劍, 50\n"), without)),
            (Lines{"drop char 狼 铁剑 [50] > []"}));
}

Lines RenderChangelog(const VersionDiff& diff) {
  Lines lines;
  for (const ChangelogGroup& group : ChangelogGroups(diff)) {
    lines.push_back("# " + Utf8(group.heading));
    // Headings get a "# " in front, while the text of a line is taken unchanged.
    for (const ChangelogLine& line : group.lines) lines.push_back(Utf8(line.text));
  }
  return lines;
}

TEST(VersionChangelog, each_change_is_one_line_under_its_heading) {
  const StoreData before = LoadVersion({{"Players.txt",
                                         "[character]\ncode = 邪惡惡鬼\ndrop = 10\ndamage = 163\n"
                                         "[character]\ncode = 山賊\n"},
                                        {"DROPITEM.TXT", "drop = 10, 忠勇刀改, 50, 神威雙鉤, 1\ndrop = 20, 藥水, 5\n"},
                                        {"item.txt",
                                         "[item]\ncode = 神威雙鉤\nadd_attack_power = 163\n"
                                         "[item]\ncode = 舊刀\n"
                                         "[item]\ncode = 百煉福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n"}});
  // 山賊 becomes 山賊王. Names are matched whole, so this is one character removed and one added, not a
  // rename.
  const StoreData after =
      LoadVersion({{"Players.txt",
                    "[character]\ncode = 邪惡惡鬼\ndrop = 10\n"
                    "[character]\ncode = 山賊王\n"},
                   {"DROPITEM.TXT", "drop = 10, 忠勇刀改, 25\ndrop = 20, 藥水, 5, 霸王劍傳說, 10\n"},
                   {"item.txt",
                    "[item]\ncode = 神威雙鉤\nadd_attack_power = 170\n"
                    "[item]\ncode = 霸王劍傳說\n"
                    "[item]\ncode = 百煉福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n"}});
  // The missing damage field is written as （无）. 神威雙鉤 appears under two headings, once for its own
  // attack value and once as a lost drop. 忠勇刀改 has no record in item.txt and is still named, since
  // drop lines take their names from the table.
  EXPECT_EQ(RenderChangelog(CompareVersions(before, after)),
            (Lines{"# 新增角色", "山贼王", "# 删除角色", "山贼", "# 角色属性变化", "邪恶恶鬼：攻击力 163 → （无）",
                   "# 新增物品", "霸王剑传说", "# 删除物品", "旧刀", "# 物品属性变化", "神威双钩：攻击力 163 → 170",
                   "# 掉落变化", "邪恶恶鬼：忠勇刀改 50 → 25", "邪恶恶鬼：不再掉落 神威双钩（1）",
                   "百炼福袋：新增 霸王剑传说（10）"}));
}

}  // namespace
