// What the detail views show of values the store keeps as read (Big5) or as tokens: every value
// in simplified GBK, every token the program has a word for as that word, the record unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_keys.h"
#include "item_keys.h"
#include "support/loaded_folder.h"
#include "views/character_catalogue.h"
#include "views/character_detail.h"
#include "views/item_catalogue.h"
#include "views/item_detail.h"
#include "views/store_lookup.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

struct ShownCase {
  std::string_view key;
  std::string_view shown;  // UTF-8
  std::string_view raw;    // UTF-8: the value before words, converted like every text
};

// One character whose file writes traditional characters and tokens in keys of every kind the
// reader knows: values stored as read, names it converts, an office it looks up and one it cannot.
class ShownCharacterValuesTest : public LoadedFolderTest {
 protected:
  void SetUp() override {
    LoadedFolderTest::SetUp();
    folder_.Write("officer.h", "#define off_縣令\t3\n");
    folder_.Write("stage.h", "#define city_望月港\t29\n#define city_黑風鎮\t37\n");
    folder_.Write("Players.h", "#define role_田雄\t8\n");
    folder_.Write("monstermap.txt", "29 8\n37 8\n");
    folder_.Write("Players.txt",
                  "[character]\n"
                  "code = 田雄\n"
                  "name = role_田雄\n"
                  "hp = 2370 // 調整過\n"
                  "sex = sexMALE\n"
                  "office = 3\n"
                  "office = 太守\n"
                  "equip_weapon = 虎紋雙刀\n"
                  "special_attack = 破甲擊\n"
                  "function = effFun_STUN,23\n"
                  "anti_status = effFun_SLOW|effFun_POISON\n"
                  "magic_attack_type = skillAttr_FIRE,20\n"
                  "country = 魏國\n"
                  "[character]\n"
                  "code = 貂蟬\n"
                  "sex = sexFEMALE\n");
    Load();
  }

  static const DetailField* Field(const DetailFields& fields, std::string_view key, int nth = 0) {
    for (const DetailField& field : fields) {
      if (field.key == key && nth-- == 0) return &field;
    }
    return nullptr;
  }
};

TEST_F(ShownCharacterValuesTest, values_read_as_big5_show_in_simplified_gbk_and_tokens_as_words) {
  const CharacterDetail detail = DescribeCharacter(CurrentStore(), g_players.at(0));
  const ShownCase cases[] = {
      {"code_gb2312", "田雄", "田雄"},
      {"hp", "2370 // 调整过", "2370 // 调整过"},
      {"sex", "男", "sexMALE"},
      {"office", "县令", "off_县令"},  // looked up in officer.h (GBK already)
      {"equip_weapon", "虎纹双刀", "虎纹双刀"},
      {"special_attack", "破甲击", "破甲击"},
      {"function", "晕眩,23", "effFun_STUN,23"},
      {"anti_status", "缓慢|中毒", "effFun_SLOW|effFun_POISON"},
      {"magic_attack_type", "火伤 + 20%", "skillAttr_FIRE,20"},
      {"country", "魏国", "魏国"},
  };
  for (const ShownCase& c : cases) {
    const DetailField* field = Field(detail.fields, c.key);
    ASSERT_NE(field, nullptr) << c.key;
    EXPECT_EQ(Utf8(field->label), Utf8(CharacterFieldLabel(c.key))) << c.key;
    EXPECT_EQ(Utf8(field->value), c.shown) << c.key;
    EXPECT_EQ(Utf8(field->raw), c.raw) << c.key;
  }
  // An office officer.h does not name is what the file wrote, converted.
  const DetailField* unknownOffice = Field(detail.fields, "office", 1);
  ASSERT_NE(unknownOffice, nullptr);
  EXPECT_EQ(Utf8(unknownOffice->value), "太守");
  EXPECT_EQ(Utf8(DescribeCharacter(CurrentStore(), g_players.at(1)).rows.back().first), "出现地点:");
  EXPECT_EQ(Utf8(Field(DescribeCharacter(CurrentStore(), g_players.at(1)).fields, "sex")->value), "女");
}

TEST_F(ShownCharacterValuesTest, rows_are_the_fields_as_shown_and_the_record_stays_as_read) {
  const CharacterDetail detail = DescribeCharacter(CurrentStore(), g_players.at(0));
  ASSERT_EQ(detail.rows.size(), detail.fields.size());
  for (size_t i = 0; i < detail.rows.size(); ++i) {
    EXPECT_EQ(detail.rows[i], (DetailRow{detail.fields[i].label, detail.fields[i].value})) << i;
  }
  // The store keeps the Big5 bytes the file holds.
  EXPECT_EQ(FindFirstField(g_players.at(0), "hp"), std::optional<std::string_view>("2370 // \xBD\xD5\xBE\xE3\xB9\x4C"));
}

TEST_F(ShownCharacterValuesTest, places_show_the_map_without_its_prefix_and_keep_the_symbol_as_raw) {
  const CharacterDetail detail = DescribeCharacter(CurrentStore(), g_players.at(0));
  ASSERT_GE(detail.fields.size(), 2u);
  const DetailField& last = detail.fields.back();
  const DetailField& before = detail.fields[detail.fields.size() - 2];
  EXPECT_EQ(Utf8(before.label) + " " + Utf8(before.value) + " " + Utf8(before.raw), "29 望月港 city_望月港");
  EXPECT_EQ(Utf8(last.label) + " " + Utf8(last.value) + " " + Utf8(last.raw), "37 黑风镇 city_黑风镇");
  EXPECT_TRUE(last.key.empty());
}

TEST_F(ShownCharacterValuesTest, item_fields_give_their_keys_words_and_values_before_words) {
  folder_.Write("item.txt",
                "[item]\n"
                "code = 霸王劍\n"
                "type = itemTypeItem,itemTypeQuest\n"
                "function = effFun_STUN,23\n"
                "eq_skill_attack_type = skillAttr_BREAK,13\n"
                "limit_sex = sexFEMALE\n"
                "use_magic_id = 57\n"
                "cost = 100\n");
  Load();
  const ItemStruct* item = FindItem(CurrentStore(), Gbk("霸王剑"));
  ASSERT_NE(item, nullptr);
  const DetailFields fields = ItemDetailFields(*item);
  const ShownCase cases[] = {
      {"code_gb2312", "霸王剑", "霸王剑"},
      {"type", "物品", "itemTypeItem,itemTypeQuest"},
      {"function", "晕眩,23", "effFun_STUN,23"},
      {"eq_skill_attack_type", "碎伤 + 13%", "skillAttr_BREAK,13"},
      {"limit_sex", "女专用", "sexFEMALE"},
      {"use_magic_id", "57", "57"},
      {"cost", "100", "100"},
  };
  ASSERT_EQ(fields.size(), std::size(cases));
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].key, cases[i].key) << i;
    EXPECT_EQ(Utf8(fields[i].value), cases[i].shown) << cases[i].key;
    EXPECT_EQ(Utf8(fields[i].raw), cases[i].raw) << cases[i].key;
  }
  EXPECT_EQ(ItemDetailRows(*item), ShownRows(fields));
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Every key the sample generator writes and a detail view shows reads under a Chinese label.
TEST(ShownLabelsTest, every_shown_key_of_the_generated_data_has_a_chinese_label) {
  for (const sample::CharacterKey& key : sample::CharacterKeys()) {
    if (IsHiddenCharacterField(key.key)) continue;
    EXPECT_FALSE(IsAscii(CharacterFieldLabel(key.key))) << "character key " << key.key;
  }
  for (const sample::ItemKey& key : sample::ItemKeys()) {
    if (IsHiddenItemField(key.key)) continue;
    EXPECT_FALSE(IsAscii(ItemFieldLabel(key.key))) << "item key " << key.key;
  }
}

}  // namespace
}  // namespace tavrel::test
