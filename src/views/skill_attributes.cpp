#include "views/skill_attributes.h"

#include <vector>

#include "views/text_replace.h"
#include "views/vocabulary.h"

namespace {

// Each name includes its comma; each label ends in one blank.
constexpr KeyText kAttackLabels[] = {
    {"skillAttr_SLASH,", "砍伤 + "}, {"skillAttr_STING,", "刺伤 + "}, {"skillAttr_WATER,", "水伤 + "},
    {"skillAttr_GOD,", "仙伤 + "},   {"skillAttr_BREAK,", "碎伤 + "}, {"skillAttr_FIRE,", "火伤 + "},
    {"skillAttr_ARROW,", "射伤 + "}, {"skillAttr_EVIL,", "妖伤 + "},
};
constexpr KeyText kDefenceLabels[] = {
    {"skillAttr_SLASH,", "砍防 + "}, {"skillAttr_STING,", "刺防 + "}, {"skillAttr_WATER,", "水防 + "},
    {"skillAttr_GOD,", "仙防 + "},   {"skillAttr_BREAK,", "碎防 + "}, {"skillAttr_FIRE,", "火防 + "},
    {"skillAttr_ARROW,", "射防 + "}, {"skillAttr_EVIL,", "妖防 + "},
};

}  // namespace

std::string FormatAttributeValue(std::string_view value, AttributeSide side) {
  static const std::vector<std::string> attack = ConvertTexts(kAttackLabels);
  static const std::vector<std::string> defence = ConvertTexts(kDefenceLabels);
  const auto& rows = side == AttributeSide::Attack ? kAttackLabels : kDefenceLabels;
  const auto& labels = side == AttributeSide::Attack ? attack : defence;
  std::string text(value);
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (ReplaceFirst(text, rows[i].key, labels[i])) {
      text += '%';
      break;
    }
  }
  return text;
}
