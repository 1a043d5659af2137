// The readable form of the character values that the detail view puts into words.
#include <vector>

#include "views/character_catalogue.h"
#include "views/skill_attributes.h"
#include "views/text_replace.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

constexpr KeyText kEffectLabels[] = {
    {"effFun_POISON", "中毒"}, {"effFun_STUN", "晕眩"},         {"effFun_WEAKEN", "虚弱"},
    {"effFun_SLOW", "缓慢"},   {"effFun_NO_MAGIC", "封武将计"}, {"effFun_NO_SPEC", "封必杀技"},
};

const std::vector<std::string>& EffectLabels() {
  static const std::vector<std::string> labels = ConvertTexts(kEffectLabels);
  return labels;
}

// The normal-attack effect and the status immunities: every effect token, wherever it stands,
// becomes its label; separators and anything else stay as written.
std::string FormatEffects(std::string_view value) { return ReplaceAllTokens(value, kEffectLabels, EffectLabels()); }

}  // namespace

std::string FormatCharacterValue(std::string_view key, std::string_view value) {
  if (key == "magic_attack_type") return FormatAttributeValue(value, AttributeSide::Attack);
  if (key == "magic_defense_type") return FormatAttributeValue(value, AttributeSide::Defence);
  if (key == "function") return FormatEffects(value);
  if (key == "anti_status") return FormatEffects(value);
  return std::string(value);
}

}  // namespace tavrel
