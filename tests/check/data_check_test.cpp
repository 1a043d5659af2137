/*
 * Writes small game data folders, runs the data check over them and compares the findings with
 * exact expected ones. The fixture lays down a faultless world, a test overwrites single files in
 * it, and `Check` loads the folder and turns each finding into one line of text through `Show`,
 * which builds the expected lines too. Loading has to follow the last write, because the check
 * works on the loaded store. Files are written in traditional characters and findings come back in
 * simplified ones, so expected names differ from the input. Further tests cover counting, the
 * Chinese wording for the window and the record a finding leads to.
 */
#include "check/data_check.h"

#include <string>
#include <vector>

#include "check/finding_rows.h"
#include "check/finding_target.h"
#include "support/loaded_folder.h"

using namespace tavrel;

namespace {

using tavrel::test::Gbk;
using tavrel::test::Utf8;

// A finding in UTF-8, as the check reports it.
struct Expected {
  // These views point at string literals in the static case table, which outlive every use; a view
  // of a temporary string would dangle.
  std::string_view kind;
  std::string_view file;
  // Counted from 1. A fault of a whole block carries the line of its `[character]` or `[item]`
  // header, not of the key at fault.
  int32_t line;
  std::string_view subject;
  std::string_view detail;
};

// Gives, for example, `unknown_item data/DROPITEM.TXT:1 [金仓药] [金创药]`. The brackets keep an empty
// subject or detail visible, so a text that slips from one to the other fails the comparison.
std::string Show(std::string_view kind, std::string_view file, int32_t line, std::string_view subject,
                 std::string_view detail) {
  return std::string(kind) + " " + std::string(file) + ":" + std::to_string(line) + " [" + std::string(subject) +
         "] [" + std::string(detail) + "]";
}

// A small world without a fault: every table opened, every name known, every map and office defined.
struct File {
  std::string_view name;
  std::string_view utf8;
};
// The files lean on each other: 山賊 opens table 10, the bag 錦囊 opens table 20 through
// `use_magic_id`, office 1 comes from officer.h, and map 100 from stage.h. Replacing one file can
// therefore cause a finding in another, so a planted file has to keep the entries the others need.
constexpr File kCleanWorld[] = {
    {"officer.h", "#define off_將軍\t1\n"},
    {"Players.h", "#define role_bandit\t5\n"},
    {"stage.h", "#define city_洛陽\t100\n"},
    {"monstermap.txt", "100 5\n"},
    {"army.txt", "[army]\nlist = 山賊\nmap = 100\n"},
    {"Players.txt", "[character]\ncode = 山賊\noffice = 1\ndrop = 10\n"},
    {"DROPITEM.TXT", "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 20, HP藥水, 5\n"},
    {"item.txt", "[item]\ncode = 金創藥\n[item]\ncode = 錦囊\ntype = itemTypeLetto\nuse_magic_id = 20\n"},
    {"item2.txt", "[item]\ncode = HP藥水\n"},
};

// Each test gets the clean world in `folder_` before its body runs, and only has to write what
// differs.
class DataCheckTest : public tavrel::test::LoadedFolderTest {
 protected:
  // The override replaces the base's SetUp, so the base has to be called by hand, and before the
  // first write to the folder.
  void SetUp() override {
    LoadedFolderTest::SetUp();
    for (const File& file : kCleanWorld) folder_.Write(file.name, file.utf8);
  }

  // Loads anew on every call, so one test can change files and check again. The order of the
  // findings is kept, which lets callers test it.
  std::vector<std::string> Check() {
    Load();
    std::vector<std::string> shown;
    for (const Finding& f : CheckData(CurrentStore(), folder_.Root())) {
      shown.push_back(Show(FindingKindName(f.kind), f.file, f.line, Utf8(f.subject), Utf8(f.detail)));
    }
    return shown;
  }
};

TEST_F(DataCheckTest, clean_world_has_no_finding) { EXPECT_EQ(Check(), std::vector<std::string>{}); }

// The expected findings stand in the order the check returns them, since the whole lists are
// compared.
struct PlantedCase {
  const char* what;
  File file;  // replaces the clean world's file
  std::vector<Expected> expected;
};

// Several cases also hold near misses that must stay silent. `hp藥水` still finds `HP藥水`, so case
// does not count in names; a map line `300` without monsters is no fault; a last entry with no
// number at all is not a bad probability. A bag without `use_magic_id` counts as opening table 0,
// whereas a character without `drop` is not reported. The same unknown name twice on one line
// gives one finding.
const PlantedCase kPlanted[] = {
    {"an entry naming no item, twice on one line",
     {"DROPITEM.TXT", "drop = 10, 金創藥, 500, 錦囊, 1, 金倉藥, 3, 金倉藥, 4\ndrop = 20, hp藥水, 5\n"},
     {{"unknown_item", "data/DROPITEM.TXT", 1, "金仓药", "金创药"}}},
    {"a character's drop id without a table",
     {"Players.txt", "[character]\ncode = 山賊\noffice = 1\ndrop = 10\n[character]\ncode = 狼\ndrop = 99\n"},
     {{"missing_drop_table", "data/Players.txt", 5, "狼", "99"}}},
    {"a lucky bag of the second item file without a table (id 0)",
     {"item2.txt", "[item]\ncode = HP藥水\n[item]\ncode = 空袋\ntype = itemTypeLetto\n"},
     {{"missing_drop_table", "data/item2.txt", 3, "空袋", "0"}}},
    {"a repeated drop id",
     {"DROPITEM.TXT", "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 20, HP藥水, 5\n\ndrop = 10, 錦囊, 9\n"},
     {{"duplicate_drop_id", "data/DROPITEM.TXT", 4, "10", "1"}}},
    {"two characters of one name",
     {"Players.txt", "[character]\ncode = 山賊\noffice = 1\ndrop = 10\n[character]\ncode = 山賊\n"},
     {{"duplicate_name", "data/Players.txt", 5, "山贼", "data/Players.txt:1"}}},
    {"an item of the second file named like one of the first",
     {"item2.txt", "[item]\ncode = HP藥水\n[item]\ncode = 金創藥\n"},
     {{"duplicate_name", "data/item2.txt", 3, "金创药", "data/item.txt:1"}}},
    {"a character block without code",
     {"Players.txt", "[character]\ncode = 山賊\noffice = 1\ndrop = 10\n[character]\nlevel = 3\n"},
     {{"unnamed_block", "data/Players.txt", 5, "", ""}}},
    {"an item block without code",
     {"item.txt",
      "[item]\ncode = 金創藥\n[item]\ncode = 錦囊\ntype = itemTypeLetto\nuse_magic_id = 20\n[item]\nlevel = 1\n"},
     {{"unnamed_block", "data/item.txt", 7, "", ""}}},
    {"a monster map line on an undefined map",
     {"monstermap.txt", "100 5\n// 新地圖\n200 5 6\n300\n"},
     {{"unknown_map", "data/monstermap.txt", 3, "200", ""}}},
    {"an army on an undefined map",
     {"army.txt", "[army]\nlist = 山賊\nmap = 100\n[army]\nlist = 山賊\nmap = 300, 100\n"},
     {{"unknown_map", "data/army.txt", 6, "300", ""}}},
    {"an office that officer.h does not define",
     {"Players.txt", "[character]\ncode = 山賊\noffice = 7\ndrop = 10\n"},
     {{"unknown_office", "data/Players.txt", 1, "山贼", "7"}}},
    {"an office written in words that officer.h does not define",
     {"Players.txt", "[character]\ncode = 山賊\noffice = 縣令\ndrop = 10\n"},
     {{"unknown_office", "data/Players.txt", 1, "山贼", "县令"}}},
    {"a table nobody opens",
     {"DROPITEM.TXT", "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 20, HP藥水, 5\ndrop = 30, 金創藥, 5\n"},
     {{"unused_drop_table", "data/DROPITEM.TXT", 3, "30", ""}}},
    {"probabilities of 0, below 0 and not decimal",
     {"DROPITEM.TXT", "drop = 10, 金創藥, 0, 錦囊, 1成\ndrop = 20, HP藥水, -5, 金創藥, 7, 錦囊\n"},
     {{"bad_probability", "data/DROPITEM.TXT", 1, "金创药", "0"},
      {"bad_probability", "data/DROPITEM.TXT", 1, "锦囊", "1成"},
      {"bad_probability", "data/DROPITEM.TXT", 2, "hp药水", "-5"}}},
};

TEST_F(DataCheckTest, each_planted_fault_gives_its_finding_and_no_other) {
  for (const PlantedCase& planted : kPlanted) {
    SCOPED_TRACE(planted.what);
    // Puts back the file that the previous case replaced; otherwise its fault would show up again
    // in this one.
    for (const File& file : kCleanWorld) folder_.Write(file.name, file.utf8);
    folder_.Write(planted.file.name, planted.file.utf8);
    std::vector<std::string> expected;
    for (const Expected& e : planted.expected) expected.push_back(Show(e.kind, e.file, e.line, e.subject, e.detail));
    // Comparing the full list also catches extra findings, not just missing ones.
    EXPECT_EQ(Check(), expected);
  }
}

// The bytes A4 40 are a valid Big5 character and become 一, while FF and 81 each become one
// question mark. The line is a comment in the data file, so the text check covers comments as
// well.
TEST_F(DataCheckTest, undecodable_bytes_are_shown_in_hex_with_the_line_as_converted) {
  // FF leads nothing; 81 before a blank is cut off (the blank stays itself).
  folder_.WriteRaw("monstermap.txt", "100 5\n// \xA4\x40\xFF\x81 x\n");
  EXPECT_EQ(Check(),
            std::vector<std::string>{Show("undecodable_text", "data/monstermap.txt", 2, "// 一?? x", "FF 81")});
}

// Files sort by byte value, with capitals before small letters: DROPITEM.TXT, Players.txt,
// monstermap.txt. The unknown item here has an empty detail, as no existing name is close enough
// to suggest.
TEST_F(DataCheckTest, findings_are_ordered_by_file_then_line) {
  folder_.Write("Players.txt", "[character]\ncode = 山賊\noffice = 9\ndrop = 10\n[character]\ncode = 狼\ndrop = 77\n");
  folder_.Write("DROPITEM.TXT", "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 20, HP藥水, 5, 無此物, 1\n");
  folder_.Write("monstermap.txt", "400 5\n");
  const std::vector<std::string> expected = {
      Show("unknown_item", "data/DROPITEM.TXT", 2, "无此物", ""),
      Show("unknown_office", "data/Players.txt", 1, "山贼", "9"),
      Show("missing_drop_table", "data/Players.txt", 5, "狼", "77"),
      Show("unknown_map", "data/monstermap.txt", 1, "400", ""),
  };
  EXPECT_EQ(Check(), expected);
}

// The result is indexed by the kind's number, whatever order the findings come in, and a kind that
// does not occur still has its slot, holding 0.
TEST(DataCheckCounts, count_each_kind_in_kind_order) {
  std::vector<Finding> findings(3);
  findings[0].kind = FindingKind::UnknownMap;
  findings[1].kind = FindingKind::UnknownItem;
  findings[2].kind = FindingKind::UnknownMap;
  const auto counts = CountFindings(findings);
  EXPECT_EQ(counts[static_cast<size_t>(FindingKind::UnknownMap)], 2u);
  EXPECT_EQ(counts[static_cast<size_t>(FindingKind::UnknownItem)], 1u);
  EXPECT_EQ(counts[static_cast<size_t>(FindingKind::BadProbability)], 0u);
}

// The whole text has to match: an empty text, a lone sign, a leading blank or a trailing letter is
// refused, while leading zeros are accepted.
TEST(DataCheckNumbers, decimal_numbers_are_a_sign_and_digits_only) {
  const std::pair<std::string_view, bool> cases[] = {
      {"10", true}, {"+10", true},  {"-3", true},  {"007", true}, {"", false},
      {"-", false}, {"1.5", false}, {"1x", false}, {" 1", false}, {"x1", false},
  };
  for (const auto& [text, decimal] : cases) EXPECT_EQ(IsDecimalNumber(text), decimal) << text;
}

}  // namespace

namespace {

// The window's 说明 column says what the bare detail tavrel-cli prints means.
TEST(FindingDetailText, every_kind_says_what_its_detail_means) {
  using K = FindingKind;
  // UnknownItem appears twice because its sentence has two forms: with a detail it names the
  // closest item, and without one it leaves that part out.
  const struct {
    FindingKind kind;
    const char* detail;  // UTF-8
    const char* text;
  } cases[] = {
      {K::UndecodableText, "FF A3", "这些字节不是 Big5 文字：FF A3"},
      {K::UnknownItem, "流星双刀", "没有这个名称的物品；最接近的：流星双刀"},
      {K::UnknownItem, "", "没有这个名称的物品"},
      {K::MissingDropTable, "599", "掉落表 599 不存在"},
      {K::DuplicateDropId, "23", "这个掉落表已在第 23 行，这一行被舍弃"},
      {K::DuplicateName, "data/Players.txt:2184", "同名的第一个在 data/Players.txt:2184，列表中按名称只找到它"},
      {K::UnnamedBlock, "", "这个区块没有名称，任何列表中都没有它"},
      {K::UnknownMap, "", "没有这个地图的名称"},
      {K::UnknownOffice, "21", "官职 21 不在官职名称中"},
      {K::UnusedDropTable, "", "没有角色或福袋用这个掉落表"},
      {K::BadProbability, "机率", "概率写作“机率”，不是整数"},
  };
  for (const auto& c : cases) {
    // The detail goes in as GBK and the sentence comes back as GBK, hence the two conversions
    // around the call.
    EXPECT_EQ(Utf8(FindingDetailText({c.kind, "data/x", 1, "", Gbk(c.detail)})), c.text) << FindingKindName(c.kind);
  }
}

// Row columns are kind, place, subject and explanation, in that order; the place is compared
// directly because it is plain ASCII.
TEST_F(DataCheckTest, window_rows_and_caption_name_the_kind_in_chinese) {
  folder_.Write("Players.txt", "[character]\ncode = 山賊\noffice = 9\ndrop = 10\n[character]\ncode = 狼\ndrop = 77\n");
  Load();
  const std::vector<Finding> findings = CheckData(CurrentStore(), folder_.Root());
  const std::vector<FindingRow> rows = FindingRows(findings);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Utf8(rows[0][0]), "未知官职");
  EXPECT_EQ(rows[0][1], "data/Players.txt:1");
  EXPECT_EQ(Utf8(rows[0][2]), "山贼");
  EXPECT_EQ(Utf8(rows[0][3]), "官职 9 不在官职名称中");
  EXPECT_EQ(Utf8(rows[1][3]), "掉落表 77 不存在");
  // The caption follows the order of the kinds, not of the rows: the missing table comes first
  // here although the unknown office is the first row. Kinds with no finding are left out.
  EXPECT_EQ(Utf8(FindingCountsCaption(findings)), "共 2 项：缺少掉落表 1，未知官职 1");
  EXPECT_EQ(Utf8(FindingCountsCaption({})), "没有发现问题");
}

}  // namespace

namespace {

TEST_F(DataCheckTest, findings_point_at_the_character_item_or_table_they_are_about) {
  folder_.Write("Players.txt",
                "[character]\ncode = 山賊\noffice = 1\ndrop = 10\n[character]\ncode = 山賊\noffice = 8\n[character]\n");
  folder_.Write("DROPITEM.TXT",
                "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 20, HP藥水, 5, 無此物, 1\ndrop = 10, 錦囊, 9\n");
  folder_.Write("item2.txt", "[item]\ncode = HP藥水\n[item]\ncode = 金創藥\n");
  folder_.Write("monstermap.txt", "400 5\n");
  Load();
  using K = FindingTarget::Kind;
  std::vector<std::string> targets;
  for (const Finding& f : CheckData(CurrentStore(), folder_.Root())) {
    const FindingTarget t = ResolveFinding(CurrentStore(), f);
    std::string shown = std::string(FindingKindName(f.kind)) + " -> ";
    // The position counts from 0 over the character blocks, so 1 is the second. A position can
    // tell two characters of one name apart, which a name could not.
    if (t.kind == K::Character) shown += "character " + std::to_string(t.characterPosition);
    if (t.kind == K::Item) shown += "item " + Utf8(t.itemName);
    if (t.kind == K::DropTable) shown += "table " + std::to_string(t.dropId);
    targets.push_back(shown);
  }
  const std::vector<std::string> expected = {
      "unknown_item -> table 20",      "duplicate_drop_id -> table 10",
      "duplicate_name -> character 1",  // the later block, not the first of the name
      "unknown_office -> character 1", "unnamed_block -> ",
      "duplicate_name -> item 金创药", "unknown_map -> ",
  };
  EXPECT_EQ(targets, expected);
}

}  // namespace
