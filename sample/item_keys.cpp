/*
 * Holds the table that describes which keys a generated item may carry and what kind of value each
 * one gets. A row ties a key to the item groups it applies to, a percentage, a value kind and,
 * where the kind needs it, a range. The code here makes no values itself: it hands the rows out
 * read-only through ItemKeys, in table order, and keeps no changing state.
 */
#include "item_keys.h"

#include "item_kinds.h"

namespace sample {
namespace {

using V = ItemValue;
// Short names that keep the rows below on one line. They are joined with |, so a row can name
// several groups at once: W | A | H covers weapons, armour and horses.
constexpr unsigned W = kWeaponGroup, A = kArmourGroup, H = kHorseGroup, J = kJewelGroup, G = kGoodsGroup,
                   B = kBagGroup, All = kEveryGroup;

// The limit_str row, for example, reads: weapon group, 40 percent, a number between 10 and 300.
// Rows that stop after the value kind leave the range at its defaults, and a row with equal
// bounds, such as wawa_only with 1 and 1, has a single possible number. The array takes its length
// from the rows, so adding one needs no count to be updated.
constexpr ItemKey kKeys[] = {
    {"code", All, 100, V::Code},
    {"name", All, 100, V::Symbol},
    {"icon", All, 100, V::Number, 1, 3000},
    {"wid", W | A | H, 100, V::Number, 1000, 9999},
    {"other_wid", W | A, 20, V::Number, 1000, 9999},
    {"type", All, 100, V::Type},
    {"type2", All, 10, V::Number, 0, 9},
    {"use_magic_id", B, 100, V::LuckyBagDrop},
    {"wait_type", G | B, 60, V::Number, 0, 5},
    {"cost", All, 100, V::Price},
    {"sell", All, 90, V::SellPrice},
    {"cost_level", All, 30, V::Number, 0, 5},
    {"weight", W | A | H, 80, V::Number, 1, 50},
    {"limit_level", W | A | H | J, 80, V::Number, 1, 150},
    {"limit_job", W | A, 40, V::Jobs},
    {"limit_sex", A | J, 15, V::Sex},
    {"limit_rebirth", W | A | J, 10, V::Number, 1, 3},
    {"limit_str", W, 40, V::Number, 10, 300},
    {"limit_dex", W, 30, V::Number, 10, 300},
    {"limit_con", A, 30, V::Number, 10, 300},
    {"limit_mind", A, 20, V::Number, 10, 300},
    {"limit_int", W | A, 20, V::Number, 10, 300},
    {"add_attack_power", W, 100, V::Number, 5, 500},
    {"attack_range", W, 90, V::Number, 1, 12},
    {"effect_range", W, 20, V::Number, 1, 5},
    {"attack_speed", W, 80, V::Number, 50, 200},
    {"add_weapon_hit", W, 30, V::Number, 1, 30},
    {"add_attackx2_ratio", W, 15, V::Number, 1, 20},
    {"add_magic_power", W | J, 20, V::Number, 5, 200},
    {"eq_magic_attack_type", W, 30, V::SkillAttribute, 5, 40},
    {"eq_skill_attack_type", W, 10, V::SkillAttribute, 5, 40},
    {"super_type", W, 15, V::Number, 1, 12},
    {"add_defense", A, 100, V::Number, 3, 300},
    {"add_hp", A | J, 40, V::Number, 10, 2000},
    {"add_mp", A | J, 30, V::Number, 10, 1000},
    {"add_attr_str", A | J, 15, V::Number, 1, 30},
    {"add_attr_int", A | J, 15, V::Number, 1, 30},
    {"add_attr_mind", A | J, 15, V::Number, 1, 30},
    {"add_attr_con", A | J, 15, V::Number, 1, 30},
    {"add_attr_dex", A | J, 15, V::Number, 1, 30},
    {"add_attr_leader", A | J, 15, V::Number, 1, 30},
    {"eq_magic_resist", A, 30, V::SkillAttribute, 5, 40},
    {"add_weapon_misshit", A, 20, V::Number, 1, 30},
    {"function", W | J, 15, V::Effect, 5, 30},
    {"anti_status_ratio", A | J, 15, V::Effect, 5, 50},
    {"reduce_super_dmg", A, 10, V::Number, 1, 30},
    {"reduce_gen_magic_dmg", A, 10, V::Number, 1, 30},
    {"gem_number", W | A, 40, V::Number, 0, 4},
    {"comp_times", W | A, 50, V::Number, 0, 15},
    {"soul_times", G, 30, V::Number, 1, 99},
    {"move", H, 100, V::Number, 10, 120},
    {"horse_height", H, 100, V::Number, 20, 60},
    {"wawa_only", J, 30, V::Number, 1, 1},
    {"use_duedate", J, 20, V::Number, 24, 720},
    {"use_magic_time", G, 10, V::Number, 60, 3600},
    {"new_exp", J, 10, V::Number, 5, 100},
    {"new_explevel", J, 10, V::Number, 10, 120},
    {"no_attack", J, 5, V::Number, 1, 1},
    {"sp_effect", W | A, 10, V::Number, 1, 99},
    {"light", W, 10, V::Number, 1, 9},
    {"sfx_hit", W, 50, V::Number, 1, 500},
    {"sfx_attack", W, 50, V::Number, 1, 500},
    {"sfx_run", H, 50, V::Number, 1, 500},
    {"sfx_walk", H | A, 20, V::Number, 1, 500},
    {"help_string", All, 60, V::Help},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run
// and callers need not copy it.
std::span<const ItemKey> ItemKeys() { return kKeys; }

}  // namespace sample
