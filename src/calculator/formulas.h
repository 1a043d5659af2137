#pragma once
// The calculator's three game formulas and the checks of their input fields, free of any window.
//
// The fields hold 32-bit numbers, read by atol rules. A number written beyond the 32-bit range is
// not what the field holds: it gets the field's message, never a silently clamped value. Every
// result is computed exactly in 64 bits: no input the fields accept can overflow, and a result
// beyond the 32-bit range is shown as the exact number rather than a wrapped one.
#include <cstdint>
#include <string_view>

namespace tavrel {

// The calculator's messages (UTF-8; shown in GBK).
inline constexpr const char* kLevelEmptyMessage = "等级参数异常！(参数为空)";
inline constexpr const char* kLevelNotPositiveMessage = "等级参数异常！(参数为负或者0)";
inline constexpr const char* kEnhancementEmptyMessage = "加持参数异常！(参数为空)";
inline constexpr const char* kEnhancementRangeMessage = "加持参数异常！(参数为负或者大于20)";
inline constexpr const char* kLevelTooLargeMessage = "等级参数异常！(参数大于2147483647)";
inline constexpr const char* kIntelligenceRangeMessage = "智力参数异常！(参数超出范围)";
inline constexpr const char* kSpiritRangeMessage = "精神参数异常！(参数超出范围)";
inline constexpr const char* kAttackRangeMessage = "攻击加持参数异常！(参数超出范围)";

inline constexpr int32_t kMaxEnhancement = 20;

// A level and enhancement field pair, read and checked. `message` is the first failing check's
// text (level empty, level not positive, level beyond 2147483647, enhancement empty, enhancement
// outside 0..20), or null when both values can be used. A field is empty only when its text has no
// characters.
struct EnhancementInput {
  int32_t level = 0;
  int32_t enhancement = 0;
  const char* message = nullptr;
};
EnhancementInput ReadEnhancementFields(std::string_view levelText, std::string_view enhancementText);

// Whether the number `text` holds by atol rules (no digits: 0) lies within the 32-bit range.
bool FitsField(std::string_view text);

// Weapon: E up to 3 gives E; above, E + (E - 3)^2 * L / 100 (division truncating toward zero).
// For a checked pair: level of any 32-bit value, enhancement 0..20.
int64_t WeaponAttackBonus(int32_t level, int32_t enhancement);
// Armor defence: E up to 9; 2E - 10 for 10..14; 4E - 40 for 15..20.
int32_t ArmorDefenseBonus(int32_t enhancement);
// Armor HP: E * L / 10 up to 15; (E - 15) * 100 + (L / 10) * 15 for 16..20.
int64_t ArmorHpBonus(int32_t level, int32_t enhancement);

// The healing fields (intelligence, spirit, attack bonus), read. `message` is the empty-field text
// (the same for each) when a field is empty, else the message of the first field whose number lies
// outside the 32-bit range, else null. Any other value, zero and negative included, is used.
struct HealingInput {
  int32_t intelligence = 0;
  int32_t spirit = 0;
  int32_t attack = 0;
  const char* message = nullptr;
};
HealingInput ReadHealingFields(std::string_view intelligenceText, std::string_view spiritText,
                               std::string_view attackText);

// The four healing spells, in the order of their result fields.
struct HealingSpell {
  const char* nameUtf8;
  int32_t base;
};
inline constexpr HealingSpell kHealingSpells[] = {
    {"命疗术", 111},
    {"强命疗术", 222},
    {"命疗结界", 252},
    {"唯心术", 282},
};
inline constexpr int kHealingSpellCount = sizeof(kHealingSpells) / sizeof(kHealingSpells[0]);

// Job groups of the healing calculator (the entries of its job list).
inline constexpr int32_t kJobGroupTwoThirds = 0;  // "猛将,方士,卫士,机关士"
inline constexpr int32_t kJobGroupFull = 1;       // "豪杰,军师"

// The entries of the healing calculator's two lists, in order (UTF-8): the job groups, and the
// proficiencies (index 1, "15", is the higher one).
inline constexpr const char* kJobGroupEntries[] = {"猛将,方士,卫士,机关士", "豪杰,军师"};
inline constexpr const char* kProficiencyEntries[] = {"10", "15"};

// A spell's healing value before the proficiency multiplier:
//   V = base + 3 * (I / 2 + S / 5 + 2 * A); job group 0 gives 2V / 3, group 1 gives V, others 0.
// Exact for every 32-bit input.
int64_t CalcHealingValue(int32_t job, int32_t base, int32_t intelligence, int32_t spirit, int32_t attack);

// The proficiency step: index 1 ("15") multiplies by 1.75, any other index by 1.5, and the product
// is truncated toward zero. Computed exactly as 7v/4 or 3v/2; for |v| below 2^21 that is the same
// as the single-precision product, and above it the exact value is kept instead of a rounded one.
// `value` must lie within +-2^60.
int64_t ApplyHealingProficiency(int64_t value, int proficiencyIndex);

// The three calculators as their buttons run them: the fields' texts (as the fields hold them) in,
// the result fields' numbers out, or the message shown instead (`message` not null, and then no
// result is written).
struct WeaponAnswer {
  int64_t attack = 0;
  const char* message = nullptr;
};
WeaponAnswer CalcWeapon(std::string_view levelText, std::string_view enhancementText);

struct ArmorAnswer {
  int64_t defense = 0;
  int64_t hp = 0;
  const char* message = nullptr;
};
ArmorAnswer CalcArmor(std::string_view levelText, std::string_view enhancementText);

// `job` and `proficiencyIndex` are the selected entries of the two lists (-1: none selected).
struct HealingAnswer {
  int64_t values[kHealingSpellCount] = {};
  const char* message = nullptr;
};
HealingAnswer CalcHealing(int32_t job, std::string_view intelligenceText, std::string_view spiritText,
                          std::string_view attackText, int proficiencyIndex);

}  // namespace tavrel
