/*
 * Decides which fields of a character record are shown and under which Chinese label. Two constant
 * tables hold the vocabulary, and each of the two functions looks its key up in one of them. The
 * tables are independent: a hidden key may have a label, as `gold` does, and a hidden key may have
 * none, as `zoom`. A caller that wants only visible fields therefore has to ask
 * IsHiddenCharacterField before it takes a label. The order of the tables does not set the order
 * of the rows, which follows the record.
 */
#include "views/character_catalogue.h"

#include "views/vocabulary.h"

namespace tavrel {

namespace {

// `code` and `code_gb2312` share one label. The label table says `ai_fast_fun_level` while the
// hidden set says `ai_fast_run_level`: the game's files use both spellings.
constexpr KeyText kCharacterLabels[] = {
    {"code", "名称"},
    {"code_gb2312", "名称"},
    {"name", "名字编号"},
    {"level", "等级"},
    {"wid", "模型"},
    {"size", "大小"},
    {"set_color", "颜色"},
    {"class", "类别"},
    {"exp", "经验"},
    {"hp", "血量HP"},
    {"mp", "技能MP"},
    {"attr_str", "武力"},
    {"attr_int", "智力"},
    {"attr_mind", "精神"},
    {"attr_con", "体魄"},
    {"attr_dex", "反应"},
    {"attr_leader", "统御"},
    {"walk_speed", "移动速度"},
    {"run_speed", "奔跑速度"},
    {"attack_speed", "攻击速度"},
    {"attack_delay", "攻击延迟"},
    {"cast_attack_delay", "技能攻击延迟"},
    {"attack_range", "攻击范围"},
    {"attack_effect_range", "攻击伤害范围"},
    {"damage", "攻击力"},
    {"defense", "防御力"},
    {"special_attack", "特殊攻击"},
    {"ai_fast_run_ratio", "AI使用移动技能几率"},
    {"ai_fast_run_magic", "AI使用的移动魔法"},
    {"ai_fast_fun_level", "AI移动魔法等级"},
    {"ai_help_self_ratio", "AI自我帮助几率"},
    {"ai_help_self_magic", "AI自我帮助魔法"},
    {"ai_help_self_level", "AI自我帮助魔法等级"},
    {"magic_attack_type", "攻击属性"},
    {"magic_defense_type", "防御属性"},
    {"bp", "怒气值"},
    {"ai", "AI类型"},
    {"ai_reborn_range", "重生范围"},
    {"ai_reborn_delay", "重生延时"},
    {"ai_guard_range", "巡逻范围"},
    {"ai_call_range", "召唤小兵范围"},
    {"gold", "掉落金币"},
    {"drop", "掉落ID"},
    {"sfx_move", "移动音效"},
    {"sfx_attack", "攻击影响"},
    {"sfx_hit", "被击音效"},
    {"sfx_hurt", "受伤音效"},
    {"sfx_dead", "死亡音效"},
    {"country", "国家"},
    {"sex", "性别"},
    {"office", "官职"},
    {"skill_exp", "技能点"},
    {"attr_level", "属性点分配率"},
    {"no_back_off", "回来吗"},
    {"boss_teleport", "BOSS死亡召唤类别"},
    {"boss_cast_all", "是否CCTV"},
    {"magic_power", "技能伤害"},
    {"ratio_hit", "命中率"},
    {"ratio_miss", "回避率"},
    {"ratio_attack_x2", "暴击率"},
    {"spc_flag", "特殊标识"},
    {"equip_weapon", "武器"},
    {"equip_horse", "坐骑"},
    {"equip_shield", "盾牌"},
    {"call_ratio", "召唤几率"},
    {"anti_status", "状态免疫"},
    {"height", "偏移"},
    {"function", "普攻效果"},
    {"call_sol1", "召唤小兵1"},
    {"call_sol2", "召唤小兵2"},
    {"call_sol3", "召唤小兵3"},
    {"call_sol4", "召唤小兵4"},
    {"call_sol5", "召唤小兵5"},
    {"call_sol_total", "召唤小兵总数"},
    {"appear_ratio", "消失几率"},
    {"hp_low_ratio_attack", "低血量攻击几率"},
    {"attack_spec_ratio", "特殊攻击几率"},
    {"boss_soul_item", "魂箱"},
    {"cnpc_cell", "小兵格子"},
    {"use_leader", "统御需求"},
};

// `boss_call_all` is hidden; `boss_cast_all`, a different key, is shown.
constexpr std::string_view kHiddenCharacterFields[] = {
    "code",
    "name",
    "set_color",
    "run_speed",
    "ai_fast_run_ratio",
    "ai_fast_run_magic",
    "ai_fast_run_level",
    "ai_help_self_ratio",
    "ai_help_self_magic",
    "ai_help_self_level",
    "sfx_move",
    "sfx_attack",
    "sfx_hit",
    "sfx_hurt",
    "sfx_dead",
    "no_back_off",
    "spc_flag",
    "zoom",
    "call_ratio",
    "height",
    "appear_ratio",
    "attack_spec_ratio",
    "hp_low_ratio_attack",
    "gold",
    "armor_bless",
    "appear_time",
    "boss_teleport",
    "boss_call_all",
    "dead_horse",
    "cnpc_flag",
    "drop_mission",
};

}  // namespace

// The whole key has to match, so near spellings part ways: `code` is hidden while `code_gb2312` is
// shown, and `ai_fast_run_level` is hidden while `ai_fast_fun_level` is shown. A key missing from
// the list counts as visible, so a new field in the game's files appears without a change here.
bool IsHiddenCharacterField(std::string_view key) {
  // Built from the array on the first call and kept for the later ones; C++ runs this
  // initialisation once even when several threads make the first call together.
  static const KeySet hidden(kHiddenCharacterFields);
  return hidden.Contains(key);
}

// Does not consult the hidden set: `code` still gives its label here. For a key outside the table,
// such as `zoom`, the key itself comes back, so a row never lacks a caption.
std::string CharacterFieldLabel(std::string_view key) {
  // The table is made once, since a detail asks for a label for every visible field.
  static const LabelTable labels(kCharacterLabels);
  return labels.LabelOr(key);
}

}  // namespace tavrel
