/*
 * Rewrites the attribute names inside a skill value as readable labels with a percent sign after
 * each amount. FormatAttributeValue picks the label table of the requested side and finds the
 * names with FindTokens; AllAttributes then rebuilds the value piece by piece around them.
 */
#include "views/skill_attributes.h"

#include <vector>

#include "views/text_replace.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

// Each name includes its comma; each label ends in one blank.
constexpr KeyText kAttackLabels[] = {
    {"skillAttr_SLASH,", "砍伤 + "}, {"skillAttr_STING,", "刺伤 + "}, {"skillAttr_WATER,", "水伤 + "},
    {"skillAttr_GOD,", "仙伤 + "},   {"skillAttr_BREAK,", "碎伤 + "}, {"skillAttr_FIRE,", "火伤 + "},
    {"skillAttr_ARROW,", "射伤 + "}, {"skillAttr_EVIL,", "妖伤 + "},
};
// The row found for a name also indexes the converted labels, so key table and label list must
// come from the same side.
constexpr KeyText kDefenceLabels[] = {
    {"skillAttr_SLASH,", "砍防 + "}, {"skillAttr_STING,", "刺防 + "}, {"skillAttr_WATER,", "水防 + "},
    {"skillAttr_GOD,", "仙防 + "},   {"skillAttr_BREAK,", "碎防 + "}, {"skillAttr_FIRE,", "火防 + "},
    {"skillAttr_ARROW,", "射防 + "}, {"skillAttr_EVIL,", "妖防 + "},
};

bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '|' || c == ';' || c == '\t'; }

// One attribute's text: its label, then what follows its name up to the separators before the
// next attribute (or the end of the value), then "%".
std::string AllAttributes(std::string_view value, const std::vector<TokenAt>& found, const KeyText (&rows)[8],
                          const std::vector<std::string>& labels) {
  // Needs at least one token, in ascending order of position; the text before the first is kept as
  // it is.
  std::string text(value.substr(0, found.front().at));
  for (size_t i = 0; i < found.size(); ++i) {
    const size_t start = found[i].at + rows[found[i].row].key.size();
    const size_t next = i + 1 < found.size() ? found[i + 1].at : value.size();
    // In "skillAttr_SLASH,10,skillAttr_FIRE,5" the first amount starts at 16 and the next name at
    // 19; stepping back over the comma gives end 18, so "%" lands right after "10". The last
    // attribute keeps its trailing separators before the "%".
    size_t end = next;
    while (i + 1 < found.size() && end > start && IsSeparator(value[end - 1])) --end;
    text += labels[found[i].row];
    text.append(value.substr(start, end - start));
    text += '%';
    // The separators stepped over are put back after the "%".
    text.append(value.substr(end, next - end));
  }
  return text;
}

}  // namespace

std::string FormatAttributeValue(std::string_view value, AttributeSide side) {
  // Converted once, on the first call, and reused by later ones.
  static const std::vector<std::string> attack = ConvertTexts(kAttackLabels);
  static const std::vector<std::string> defence = ConvertTexts(kDefenceLabels);
  const auto& rows = side == AttributeSide::Attack ? kAttackLabels : kDefenceLabels;
  const auto& labels = side == AttributeSide::Attack ? attack : defence;
  const std::vector<TokenAt> found = FindTokens(value, rows);
  if (found.empty()) return std::string(value);
  return AllAttributes(value, found, rows, labels);
}

}  // namespace tavrel
