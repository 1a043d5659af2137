#pragma once
// Values built from the game's tokens, shared by the character and item writers.
#include <string>

#include "random.h"

namespace sample {

// "skillAttr_FIRE,20"; now and then two attributes in one value.
std::string SkillAttributeValue(Random& random, int32_t low, int32_t high);
// "effFun_POISON,10"
std::string EffectValue(Random& random, int32_t low, int32_t high);
// Two or three effFun_ tokens joined by a separator the files use.
std::string EffectListValue(Random& random);
// One to three job tokens joined by ','.
std::string JobListValue(Random& random);
std::string SexValue(Random& random);
// A number near `base`: base give or take a quarter, at least 1.
int32_t Around(Random& random, int32_t base);

}  // namespace sample
