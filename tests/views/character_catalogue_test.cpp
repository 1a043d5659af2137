#include "views/character_catalogue.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

namespace tavrel::test {
namespace {

struct LabelledField {
  std::string_view key;
  std::string_view label;
  bool shown;
};

// Every labelled key, its label, and whether the detail shows it.
constexpr LabelledField kLabelledFields[] = {
    {"code", "名称", false},
    {"code_gb2312", "名称", true},
    {"name", "名字编号", false},
    {"level", "等级", true},
    {"wid", "模型", true},
    {"size", "大小", true},
    {"set_color", "颜色", false},
    {"class", "类别", true},
    {"exp", "经验", true},
    {"hp", "血量HP", true},
    {"mp", "技能MP", true},
    {"attr_str", "武力", true},
    {"attr_int", "智力", true},
    {"attr_mind", "精神", true},
    {"attr_con", "体魄", true},
    {"attr_dex", "反应", true},
    {"attr_leader", "统御", true},
    {"walk_speed", "移动速度", true},
    {"run_speed", "奔跑速度", false},
    {"attack_speed", "攻击速度", true},
    {"attack_delay", "攻击延迟", true},
    {"cast_attack_delay", "技能攻击延迟", true},
    {"attack_range", "攻击范围", true},
    {"attack_effect_range", "攻击伤害范围", true},
    {"damage", "攻击力", true},
    {"defense", "防御力", true},
    {"special_attack", "特殊攻击", true},
    {"ai_fast_run_ratio", "AI使用移动技能几率", false},
    {"ai_fast_run_magic", "AI使用的移动魔法", false},
    {"ai_fast_fun_level", "AI移动魔法等级", true},
    {"ai_help_self_ratio", "AI自我帮助几率", false},
    {"ai_help_self_magic", "AI自我帮助魔法", false},
    {"ai_help_self_level", "AI自我帮助魔法等级", false},
    {"magic_attack_type", "攻击属性", true},
    {"magic_defense_type", "防御属性", true},
    {"bp", "怒气值", true},
    {"ai", "AI类型", true},
    {"ai_reborn_range", "重生范围", true},
    {"ai_reborn_delay", "重生延时", true},
    {"ai_guard_range", "巡逻范围", true},
    {"ai_call_range", "召唤小兵范围", true},
    {"gold", "掉落金币", false},
    {"drop", "掉落ID", true},
    {"sfx_move", "移动音效", false},
    {"sfx_attack", "攻击影响", false},
    {"sfx_hit", "被击音效", false},
    {"sfx_hurt", "受伤音效", false},
    {"sfx_dead", "死亡音效", false},
    {"country", "国家", true},
    {"sex", "性别", true},
    {"office", "官职", true},
    {"skill_exp", "技能点", true},
    {"attr_level", "属性点分配率", true},
    {"no_back_off", "回来吗", false},
    {"boss_teleport", "BOSS死亡召唤类别", false},
    {"boss_cast_all", "是否CCTV", true},
    {"magic_power", "技能伤害", true},
    {"ratio_hit", "命中率", true},
    {"ratio_miss", "回避率", true},
    {"ratio_attack_x2", "暴击率", true},
    {"spc_flag", "特殊标识", false},
    {"equip_weapon", "武器", true},
    {"equip_horse", "坐骑", true},
    {"equip_shield", "盾牌", true},
    {"call_ratio", "召唤几率", false},
    {"anti_status", "状态免疫", true},
    {"height", "偏移", false},
    {"function", "普攻效果", true},
    {"call_sol1", "召唤小兵1", true},
    {"call_sol2", "召唤小兵2", true},
    {"call_sol3", "召唤小兵3", true},
    {"call_sol4", "召唤小兵4", true},
    {"call_sol5", "召唤小兵5", true},
    {"call_sol_total", "召唤小兵总数", true},
    {"appear_ratio", "消失几率", false},
    {"hp_low_ratio_attack", "低血量攻击几率", false},
    {"attack_spec_ratio", "特殊攻击几率", false},
    {"boss_soul_item", "魂箱", true},
    {"cnpc_cell", "小兵格子", true},
    {"use_leader", "统御需求", true},};

TEST(CharacterFieldCatalogue, LabelledKey_HasItsLabelAndVisibility) {
  for (const LabelledField& field : kLabelledFields) {
    EXPECT_EQ(CharacterFieldLabel(field.key), Gbk(field.label)) << field.key;
    EXPECT_EQ(IsHiddenCharacterField(field.key), !field.shown) << field.key;
  }
}

TEST(CharacterFieldCatalogue, HiddenKeysWithoutLabel_AreHiddenAndLabelledByThemselves) {
  for (std::string_view key : {"ai_fast_run_level", "zoom", "armor_bless", "appear_time", "boss_call_all",
                               "dead_horse", "cnpc_flag", "drop_mission"}) {
    EXPECT_TRUE(IsHiddenCharacterField(key)) << key;
    EXPECT_EQ(CharacterFieldLabel(key), key);
  }
}

TEST(CharacterFieldCatalogue, NearMissKeys_AreNeitherHiddenNorLabelled) {
  // Whole keys only: case, blanks and prefixes make a different key.
  for (std::string_view key : {"Level", "level ", " level", "lev", "levels", "Code", "code_gb", "unknown_key", ""}) {
    EXPECT_FALSE(IsHiddenCharacterField(key)) << key;
    EXPECT_EQ(CharacterFieldLabel(key), key);
  }
}

TEST(CharacterFieldCatalogue, RunAndFunSpellings_Differ) {
  EXPECT_FALSE(IsHiddenCharacterField("ai_fast_fun_level"));
  EXPECT_EQ(CharacterFieldLabel("ai_fast_fun_level"), Gbk("AI移动魔法等级"));
  EXPECT_TRUE(IsHiddenCharacterField("ai_fast_run_level"));
}

TEST(CharacterFieldCatalogue, BossCastAll_ShownWhileBossCallAllHidden) {
  EXPECT_FALSE(IsHiddenCharacterField("boss_cast_all"));
  EXPECT_EQ(CharacterFieldLabel("boss_cast_all"), Gbk("是否CCTV"));
  EXPECT_TRUE(IsHiddenCharacterField("boss_call_all"));
}

}  // namespace
}  // namespace tavrel::test
