// The item detail's vocabulary by its rules: which keys are left out, which keys share a label,
// that keys are matched whole, and the detail's rows in the record's order.
#include "views/item_catalogue.h"

#include <gtest/gtest.h>

#include "store/records.h"
#include "support/fixture.h"
#include "views/item_detail.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

TEST(ItemFieldCatalogue, name_is_shown_through_code_gb2312_while_code_is_hidden) {
  EXPECT_TRUE(IsHiddenItemField("code"));
  EXPECT_EQ(ItemFieldLabel("code"), "code");
  EXPECT_FALSE(IsHiddenItemField("code_gb2312"));
  EXPECT_EQ(ItemFieldLabel("code_gb2312"), Gbk("名称"));
}

TEST(ItemFieldCatalogue, two_time_keys_share_one_label_and_are_both_shown) {
  for (std::string_view key : {"use_duedate", "use_magic_time"}) {
    EXPECT_FALSE(IsHiddenItemField(key)) << key;
    EXPECT_EQ(ItemFieldLabel(key), Gbk("时效时间")) << key;
  }
}

TEST(ItemFieldCatalogue, labelled_keys_are_shown_under_their_gbk_label) {
  // Keys that differ only by a suffix have labels of their own.
  for (const auto& [key, label] : {std::pair{"type", "类型"},
                                   {"type2", "类型2"},
                                   {"add_attack_power", "攻击力"},
                                   {"add_defense", "防御力"},
                                   {"new_exp", "杀怪获得经验加成"},
                                   {"new_explevel", "杀怪获得经验加成等级限制"},
                                   {"reduce_super_dmg", "必杀技伤害减伤-"},
                                   {"use_magic_id", "使用魔法ID"}}) {
    EXPECT_FALSE(IsHiddenItemField(key)) << key;
    EXPECT_EQ(ItemFieldLabel(key), Gbk(label)) << key;
  }
}

TEST(ItemFieldCatalogue, hidden_keys_have_no_label) {
  for (std::string_view key : {"name", "icon", "wid", "other_wid", "help_string", "sfx_walk", "horse_height"}) {
    EXPECT_TRUE(IsHiddenItemField(key)) << key;
    EXPECT_EQ(ItemFieldLabel(key), key);
  }
}

TEST(ItemFieldCatalogue, key_outside_the_tables_is_shown_under_itself) {
  for (std::string_view key : {"use_magic_ID", "Type", "type ", "code_gb", "level", ""}) {
    EXPECT_FALSE(IsHiddenItemField(key)) << key;
    EXPECT_EQ(ItemFieldLabel(key), key);
  }
}

TEST(ItemFieldCatalogue, character_only_keys_are_not_hidden_for_items) {
  // The two catalogues are separate: `gold` and `zoom` are hidden for characters only.
  EXPECT_FALSE(IsHiddenItemField("gold"));
  EXPECT_FALSE(IsHiddenItemField("zoom"));
  EXPECT_EQ(ItemFieldLabel("attack_speed"), Gbk("攻速"));
}

TEST(ItemDetail, rows_keep_the_records_order_without_hidden_keys) {
  ItemStruct item;
  for (const auto& [key, value] : {std::pair{"icon", "12"},
                                   {"weight", "5"},
                                   {"code", "x"},
                                   {"mystery", "7"},
                                   {"code_gb2312", "y"},
                                   {"name", "item_x"},
                                   {"cost", "100"}}) {
    item.fields.emplace_back(key, value);
  }
  EXPECT_EQ(ItemDetailRows(item),
            (DetailRows{{Gbk("重量"), "5"}, {"mystery", "7"}, {Gbk("名称"), "y"}, {Gbk("购买价格"), "100"}}));
}

}  // namespace
}  // namespace tavrel::test
