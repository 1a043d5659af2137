// The character detail's vocabulary by its rules: which keys are left out (labelled or not), which
// keys share a label, the two spellings the game's files use, that keys are matched whole, and the
// detail's field rows in the record's order.
#include "views/character_catalogue.h"

#include <gtest/gtest.h>

#include "store/current_store.h"
#include "support/fixture.h"
#include "views/character_detail.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

TEST(CharacterFieldCatalogue, code_and_code_gb2312_share_the_name_label_but_only_code_gb2312_is_shown) {
  EXPECT_EQ(CharacterFieldLabel("code"), Gbk("名称"));
  EXPECT_EQ(CharacterFieldLabel("code_gb2312"), Gbk("名称"));
  EXPECT_TRUE(IsHiddenCharacterField("code"));
  EXPECT_FALSE(IsHiddenCharacterField("code_gb2312"));
}

TEST(CharacterFieldCatalogue, labelled_keys_are_shown_under_their_gbk_label) {
  for (const auto& [key, label] : {std::pair{"level", "等级"},
                                   {"hp", "血量HP"},
                                   {"drop", "掉落ID"},
                                   {"function", "普攻效果"},
                                   {"call_sol1", "召唤小兵1"},
                                   {"call_sol_total", "召唤小兵总数"},
                                   {"use_leader", "统御需求"}}) {
    EXPECT_FALSE(IsHiddenCharacterField(key)) << key;
    EXPECT_EQ(CharacterFieldLabel(key), Gbk(label)) << key;
  }
}

TEST(CharacterFieldCatalogue, hidden_keys_with_a_label_stay_hidden) {
  for (const auto& [key, label] : {std::pair{"name", "名字编号"},
                                   {"run_speed", "奔跑速度"},
                                   {"gold", "掉落金币"},
                                   {"sfx_dead", "死亡音效"},
                                   {"appear_ratio", "消失几率"}}) {
    EXPECT_TRUE(IsHiddenCharacterField(key)) << key;
    EXPECT_EQ(CharacterFieldLabel(key), Gbk(label)) << key;
  }
}

TEST(CharacterFieldCatalogue, hidden_keys_without_label_are_hidden_and_labelled_by_themselves) {
  for (std::string_view key : {"ai_fast_run_level", "zoom", "armor_bless", "appear_time", "boss_call_all", "dead_horse",
                               "cnpc_flag", "drop_mission"}) {
    EXPECT_TRUE(IsHiddenCharacterField(key)) << key;
    EXPECT_EQ(CharacterFieldLabel(key), key);
  }
}

TEST(CharacterFieldCatalogue, near_miss_keys_are_neither_hidden_nor_labelled) {
  // Whole keys only: case, blanks and prefixes make a different key.
  for (std::string_view key : {"Level", "level ", " level", "lev", "levels", "Code", "code_gb", "unknown_key", ""}) {
    EXPECT_FALSE(IsHiddenCharacterField(key)) << key;
    EXPECT_EQ(CharacterFieldLabel(key), key);
  }
}

TEST(CharacterFieldCatalogue, run_and_fun_spellings_differ) {
  EXPECT_FALSE(IsHiddenCharacterField("ai_fast_fun_level"));
  EXPECT_EQ(CharacterFieldLabel("ai_fast_fun_level"), Gbk("AI移动魔法等级"));
  EXPECT_TRUE(IsHiddenCharacterField("ai_fast_run_level"));
}

TEST(CharacterFieldCatalogue, boss_cast_all_shown_while_boss_call_all_hidden) {
  EXPECT_FALSE(IsHiddenCharacterField("boss_cast_all"));
  EXPECT_EQ(CharacterFieldLabel("boss_cast_all"), Gbk("是否CCTV"));
  EXPECT_TRUE(IsHiddenCharacterField("boss_call_all"));
}

TEST(CharacterFieldCatalogue, item_only_keys_are_not_hidden_for_characters) {
  // The two catalogues are separate: `icon` is hidden for items only, and a key both know can
  // have two labels.
  EXPECT_FALSE(IsHiddenCharacterField("icon"));
  EXPECT_EQ(CharacterFieldLabel("attack_speed"), Gbk("攻击速度"));
}

TEST(CharacterDetail, field_rows_keep_the_records_order_without_hidden_keys) {
  CurrentStore().Clear();
  PlayerStruct character;
  for (const auto& [key, value] : {std::pair{"code", "x"},
                                   {"level", "50"},
                                   {"zoom", "2"},
                                   {"mystery", "7"},
                                   {"code_gb2312", "y"},
                                   {"gold", "100"},
                                   {"hp", "900"}}) {
    character.fields.emplace_back(key, value);
  }
  const DetailRows rows = DescribeCharacter(CurrentStore(), character).rows;
  // The fields, then the blank row and the places heading (no place is known).
  EXPECT_EQ(rows, (DetailRows{{Gbk("等级"), "50"},
                              {"mystery", "7"},
                              {Gbk("名称"), "y"},
                              {Gbk("血量HP"), "900"},
                              {" ", " "},
                              {Gbk("出现地点:"), " "}}));
}

}  // namespace
}  // namespace tavrel::test
