/*
 * Decides which of an item's fields the detail view shows and what each one is called. Two
 * constant tables hold the answers, and each function wraps one of them in a lookup object that is
 * built once and then shared by later calls. Callers walk an item's fields, drop the hidden keys
 * first, and ask for a label only for what remains; the value is put into words separately by
 * `FormatItemValue`.
 */
#include "views/item_catalogue.h"

#include "views/vocabulary.h"

namespace tavrel {

namespace {

// `use_duedate` and `use_magic_time` share one label.
constexpr KeyText kItemLabels[] = {
    {"code_gb2312", "名称"},
    {"add_attr_str", "武力+"},
    {"add_attr_mind", "精神+"},
    {"add_attr_con", "体魄+"},
    {"add_attr_leader", "统御+"},
    {"add_attr_dex", "反应+"},
    {"attack_range", "攻击范围"},
    {"effect_range", "效果范围"},
    {"add_attack_power", "攻击力"},
    {"add_magic_power", "武将计伤害+"},
    {"add_hp", "血量+"},
    {"attack_speed", "攻速"},
    {"add_weapon_hit", "暴击率+"},
    {"eq_magic_attack_type", "属性伤害+"},
    {"limit_level", "等级限制"},
    {"limit_job", "职业限制"},
    {"cost", "购买价格"},
    {"sell", "出售价格"},
    {"comp_times", "强化次数"},
    {"soul_times", "使用次数"},
    {"type", "类型"},
    {"wawa_only", "时装物品"},
    {"weight", "重量"},
    {"limit_sex", "性别限制"},
    {"add_attr_int", "智力+"},
    {"add_mp", "技力+"},
    {"add_defense", "防御力"},
    {"eq_magic_resist", "属性防御+"},
    {"add_weapon_misshit", "回避率+"},
    {"function", "属性效果"},
    {"anti_status_ratio", "反属性效果"},
    {"gem_number", "孔数"},
    {"limit_dex", "反应限制"},
    {"add_attackx2_ratio", "双倍暴击率+"},
    {"limit_str", "武力限制"},
    {"limit_con", "体魄限制"},
    {"super_type", "技能类型"},
    {"limit_mind", "精神限制"},
    {"limit_int", "智力限制"},
    {"move", "移动速度+"},
    {"use_duedate", "时效时间"},
    {"limit_rebirth", "转生次数限制"},
    {"eq_skill_attack_type", "技能属性伤害+"},
    {"type2", "类型2"},
    {"new_explevel", "杀怪获得经验加成等级限制"},
    {"new_exp", "杀怪获得经验加成"},
    {"reduce_super_dmg", "必杀技伤害减伤-"},
    {"reduce_gen_magic_dmg", "武将计伤害减伤-"},
    {"no_attack", "不会被怪主动攻击"},
    {"use_magic_time", "时效时间"},
    {"use_magic_id", "使用魔法ID"},
};

// `code` is hidden: the name is shown through its `code_gb2312` entry.
constexpr std::string_view kHiddenItemFields[] = {
    "code",    "wait_type",  "cost_level", "icon",    "wid",      "sp_effect",    "name",      "help_string",
    "sfx_hit", "sfx_attack", "light",      "sfx_run", "sfx_walk", "horse_height", "other_wid",
};

}  // namespace

// A key missing from the hidden list counts as visible, so a field new to the item data appears in
// the detail until it is listed here.
bool IsHiddenItemField(std::string_view key) {
  static const KeySet hidden(kHiddenItemFields);
  // For example `wid` gives true and the row is skipped, while `weight` gives false and goes on to
  // be labelled.
  return hidden.Contains(key);
}

std::string ItemFieldLabel(std::string_view key) {
  // Built on the first call and kept for the program's life, because the detail asks once per
  // visible field.
  static const LabelTable labels(kItemLabels);
  // `cost` reads as 购买价格; a key without a row comes back unchanged, so its row still has a
  // caption.
  return labels.LabelOr(key);
}

}  // namespace tavrel
