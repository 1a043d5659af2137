// The readable form of the character values that the detail view puts into words.
#include "views/character_catalogue.h"
#include "views/skill_attributes.h"
#include "views/value_words.h"

namespace tavrel {

std::string FormatCharacterValue(std::string_view key, std::string_view value) {
  if (key == "magic_attack_type") return FormatAttributeValue(value, AttributeSide::Attack);
  if (key == "magic_defense_type") return FormatAttributeValue(value, AttributeSide::Defence);
  // The normal-attack effect and the status immunities: every effect token becomes its word.
  if (key == "function") return FormatEffects(value);
  if (key == "anti_status") return FormatEffects(value);
  if (key == "sex") return FormatSexes(value);
  if (key == "office") return std::string(WithoutSymbolPrefix(value, kOfficePrefix));
  return std::string(value);
}

}  // namespace tavrel
