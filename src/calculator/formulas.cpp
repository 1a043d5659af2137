/*
 * Turns field text into checked numbers and computes the weapon, armor and healing values in
 * integer arithmetic. The Calc functions first call a Read function, which stops at the first
 * problem and returns its message; a null message means the numbers may be used. Only then do the
 * bonus functions run, and they assert the enhancement range instead of reporting it. Divisions
 * drop the fraction, so the order of multiplying and dividing is part of each formula.
 */
#include "calculator/formulas.h"

#include <cassert>

#include "platform/byte_facts.h"
#include "store/text_helpers.h"

namespace tavrel {

// Decides from the characters alone whether the leading number fits a signed 32-bit integer, so no
// conversion can overflow. Text after the digits is ignored, and text with no digits passes
// because its digit count is zero.
bool FitsField(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsCWhiteSpace(static_cast<unsigned char>(text[i]))) ++i;
  // The sign is noted before it is skipped, since the negative limit is larger by one.
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && text[i] == '0') ++i;
  // Leading zeros are already behind i, so "0000000000012" counts as two digits and not as
  // thirteen.
  size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  const std::string_view digits = text.substr(i, end - i);
  // Both limits have ten digits. "2147483648" is refused while "-2147483648" passes.
  const std::string_view limit = negative ? "2147483648" : "2147483647";
  // Same length: the digits compare as the numbers do.
  return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

// The level is checked completely before the enhancement, so with both fields wrong the level's
// message is shown. Numbers already read stay in the result even when a message is set; callers
// must test the message first.
EnhancementInput ReadEnhancementFields(std::string_view levelText, std::string_view enhancementText) {
  EnhancementInput input;
  if (levelText.empty()) {
    input.message = kLevelEmptyMessage;
    return input;
  }
  input.level = ReadDecimal(levelText);
  if (input.level <= 0) {
    input.message = kLevelNotPositiveMessage;
    return input;
  }
  if (!FitsField(levelText)) {
    input.message = kLevelTooLargeMessage;
    return input;
  }
  if (enhancementText.empty()) {
    input.message = kEnhancementEmptyMessage;
    return input;
  }
  input.enhancement = ReadDecimal(enhancementText);
  if (input.enhancement < 0 || input.enhancement > kMaxEnhancement) input.message = kEnhancementRangeMessage;
  return input;
}

int64_t WeaponAttackBonus(int32_t level, int32_t enhancement) {
  assert(enhancement >= 0 && enhancement <= kMaxEnhancement);
  if (enhancement <= 3) return enhancement;
  // The 64-bit step widens the whole product, and multiplying before dividing keeps small levels
  // from vanishing: level 50 at enhancement 10 gives 49 * 50 / 100 = 24, plus 10 is 34, whereas 50
  // / 100 alone would be 0.
  const int64_t step = enhancement - 3;
  return enhancement + step * step * level / 100;
}

// The gain per step grows from 1 to 2 to 4, and the pieces join without a jump: 9 gives 9, 10
// gives 10, 14 gives 18, 15 gives 20 and 16 gives 24.
int32_t ArmorDefenseBonus(int32_t enhancement) {
  assert(enhancement >= 0 && enhancement <= kMaxEnhancement);
  if (enhancement <= 9) return enhancement;
  if (enhancement <= 14) return 2 * enhancement - 10;
  return 4 * enhancement - 40;
}

int64_t ArmorHpBonus(int32_t level, int32_t enhancement) {
  assert(enhancement >= 0 && enhancement <= kMaxEnhancement);
  // Widened before multiplying, as a large level times 15 would overflow 32 bits. Level 95 at
  // enhancement 7 gives 665 / 10 = 66.
  if (enhancement <= 15) return int64_t{enhancement} * level / 10;
  // Here the level is divided first, so its last digit has no effect: level 95 at 16 gives 100 + 9
  // * 15 = 235, the same as level 90.
  return int64_t{enhancement - 15} * 100 + int64_t{level / 10} * 15;
}

HealingInput ReadHealingFields(std::string_view intelligenceText, std::string_view spiritText,
                               std::string_view attackText) {
  HealingInput input;
  // One shared message covers a blank in any of the three fields; the range messages below name
  // the field.
  if (intelligenceText.empty() || spiritText.empty() || attackText.empty()) {
    input.message = kLevelEmptyMessage;
    return input;
  }
  const std::pair<std::string_view, const char*> fields[] = {{intelligenceText, kIntelligenceRangeMessage},
                                                             {spiritText, kSpiritRangeMessage},
                                                             {attackText, kAttackRangeMessage}};
  // Fields are tested in order, and the first one out of range decides the message. Only the
  // 32-bit range is checked, so zero and negative numbers go on to the formula.
  for (const auto& [text, message] : fields) {
    if (!FitsField(text)) {
      input.message = message;
      return input;
    }
  }
  input.intelligence = ReadDecimal(intelligenceText);
  input.spirit = ReadDecimal(spiritText);
  input.attack = ReadDecimal(attackText);
  return input;
}

int64_t CalcHealingValue(int32_t job, int32_t base, int32_t intelligence, int32_t spirit, int32_t attack) {
  // Each quotient is cut off separately before adding: intelligence 101, spirit 14 and attack 50
  // give 50 + 2 + 100 = 152.
  const int64_t sum = int64_t{intelligence} / 2 + int64_t{spirit} / 5 + 2 * int64_t{attack};
  const int64_t value = base + 3 * sum;
  // Doubling comes before the division to lose less: with base 100 and the sum 152 the value is
  // 556, and two thirds of it is 1112 / 3 = 370. A job matching neither group yields 0.
  if (job == kJobGroupTwoThirds) return 2 * value / 3;
  if (job == kJobGroupFull) return value;
  return 0;
}

int64_t ApplyHealingProficiency(int64_t value, int proficiencyIndex) {
  // The bound keeps 7 * value within 64 bits, since 7 * 2^60 is below 2^63.
  assert(value >= -(int64_t{1} << 60) && value <= (int64_t{1} << 60));
  // Index 1 selects seven quarters; any other index, a missing selection included, gets one and a
  // half. A value of 101 becomes 176 or 151.
  return proficiencyIndex == 1 ? 7 * value / 4 : 3 * value / 2;
}

WeaponAnswer CalcWeapon(std::string_view levelText, std::string_view enhancementText) {
  const EnhancementInput input = ReadEnhancementFields(levelText, enhancementText);
  if (input.message != nullptr) return {.message = input.message};
  return {.attack = WeaponAttackBonus(input.level, input.enhancement)};
}

ArmorAnswer CalcArmor(std::string_view levelText, std::string_view enhancementText) {
  const EnhancementInput input = ReadEnhancementFields(levelText, enhancementText);
  if (input.message != nullptr) return {.message = input.message};
  // Defense depends on the enhancement alone; the level affects only the HP.
  return {.defense = ArmorDefenseBonus(input.enhancement), .hp = ArmorHpBonus(input.level, input.enhancement)};
}

HealingAnswer CalcHealing(int32_t job, std::string_view intelligenceText, std::string_view spiritText,
                          std::string_view attackText, int proficiencyIndex) {
  HealingAnswer answer;
  const HealingInput input = ReadHealingFields(intelligenceText, spiritText, attackText);
  if (input.message != nullptr) {
    answer.message = input.message;
    return answer;
  }
  // The spells differ only in their base. Results keep the order of kHealingSpells, which the
  // dialog's result fields follow.
  for (int i = 0; i < kHealingSpellCount; ++i) {
    const int64_t value = CalcHealingValue(job, kHealingSpells[i].base, input.intelligence, input.spirit, input.attack);
    answer.values[i] = ApplyHealingProficiency(value, proficiencyIndex);
  }
  return answer;
}

}  // namespace tavrel
