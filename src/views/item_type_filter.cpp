#include "views/item_type_filter.h"

#include "views/vocabulary.h"

namespace tavrel {

namespace {

// By the index of the choice. The weapon choices test their own tokens, not those of the
// detail's type names; `itemTypeArm,` keeps its comma so that armour is no bracer.
constexpr TokenRow kFilterChoices[] = {
    {{"itemTypeSword"}, "短兵"},
    {{"itemTypeLance"}, "长兵"},
    {{"itemTypeTwoHand", "itemTypeBow"}, "弓"},
    {{"itemTypeTwoHand", "Falchion"}, "重兵"},
    {{"itemTypeTwoHand", "TypeTwo,"}, "双手"},
    {{"itemTypeThrow"}, "投掷"},
    {{}, "-----"},
    {{"itemTypeHead"}, "头盔"},
    {{"itemTypeArmor"}, "铠甲"},
    {{"itemTypeFoot"}, "鞋"},
    {{"itemTypeUnderwear"}, "内衣"},
    {{"itemTypeArm,"}, "护腕"},
    {{"itemTypeP"}, "披风"},
    {{"itemTypeOther"}, "首饰/装扮"},
    {{"itemTypeSmallShield"}, "小盾"},
    {{"itemTypeShield"}, "大盾"},
    {{"itemTypeHorse"}, "坐骑"},
    {{}, "-----"},
    {{"itemTypeItem"}, "物品"},
};

}  // namespace

bool MatchesItemTypeFilter(int index, std::string_view typeValue) {
  if (index < 0 || index >= static_cast<int>(std::size(kFilterChoices))) return false;
  return HoldsAllTokens(typeValue, kFilterChoices[index].tokens);
}

int FindItemTypeFilterChoice(std::string_view typeValue) {
  for (size_t i = 0; i < std::size(kFilterChoices); ++i) {
    if (HoldsAllTokens(typeValue, kFilterChoices[i].tokens)) return static_cast<int>(i);
  }
  return -1;
}

bool IsItemTypeFilterSeparator(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kFilterChoices))) return false;
  for (std::string_view token : kFilterChoices[index].tokens) {
    if (!token.empty()) return false;
  }
  return true;
}

const std::vector<std::string>& ItemTypeFilterChoices() {
  static const std::vector<std::string> texts = ConvertTexts(kFilterChoices);
  return texts;
}

}  // namespace tavrel
