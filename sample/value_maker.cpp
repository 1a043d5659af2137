/*
 * Turns random draws into the text values of character and item keys, plus one helper that
 * scatters a number around a base; nothing is kept between calls, but each draw moves the caller's
 * Random on, so the order of calls shapes the output.
 */
#include "value_maker.h"

#include "tokens.h"

namespace sample {

std::string SkillAttributeValue(Random& random, int32_t low, int32_t high) {
  std::string value = std::string(random.Pick(tokens::kSkillAttributes)) + "," + std::to_string(random.Between(low, high));
  if (random.Chance(8)) {
    value += std::string(",") + random.Pick(tokens::kSkillAttributes) + "," + std::to_string(random.Between(low, high));
  }
  return value;
}

std::string EffectValue(Random& random, int32_t low, int32_t high) {
  return std::string(random.Pick(tokens::kEffects)) + "," + std::to_string(random.Between(low, high));
}

std::string EffectListValue(Random& random) {
  constexpr const char* kSeparators[] = {"|", ",", " | "};
  const char* separator = random.Pick(kSeparators);
  const int count = random.Between(1, 3);
  std::string value;
  const uint32_t first = random.Below(std::size(tokens::kEffects));
  for (int i = 0; i < count; ++i) {
    if (i > 0) value += separator;
    // Steps of 2 round the six effects keep up to three picks distinct: from 5 they are 5, 1 and
    // 3. A fourth would repeat the first.
    value += tokens::kEffects[(first + static_cast<uint32_t>(i) * 2) % std::size(tokens::kEffects)];
  }
  return value;
}

std::string JobListValue(Random& random) {
  const int count = random.Between(1, 3);
  std::string value;
  const uint32_t first = random.Below(std::size(tokens::kJobs));
  for (int i = 0; i < count; ++i) {
    if (i > 0) value += ",";
    // The step comes to 4, so from 1 the picks are 1, 5 and 3, again distinct.
    value += tokens::kJobs[(first + static_cast<uint32_t>(i) * 3 + static_cast<uint32_t>(i)) % std::size(tokens::kJobs)];
  }
  return value;
}

std::string SexValue(Random& random) { return random.Pick(tokens::kSexes); }

int32_t Around(Random& random, int32_t base) {
  // Whole-number division: base 10 gives 8 to 12, and a base of 0 to 3 has no spread. A base of -4
  // or less would turn the range round.
  const int32_t spread = base / 4;
  const int32_t value = base + random.Between(-spread, spread);
  return value < 1 ? 1 : value;
}

}  // namespace sample
