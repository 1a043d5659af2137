// The readable form of the item values that the detail view puts into words.
#include <vector>

#include "views/item_catalogue.h"
#include "views/item_type_filter.h"
#include "views/skill_attributes.h"
#include "views/text_replace.h"
#include "views/value_words.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

// Every text ends in one blank.
constexpr KeyText kJobTexts[] = {
    {"jobWARLORD", "猛将 "}, {"jobLEADER", "豪杰 "},     {"jobADVISOR", "军师 "},
    {"jobWIZARD", "方士 "},  {"jobENGINEER", "机关士 "}, {"jobASSASSIN", "卫士 "},
};

// The first row whose tokens the value all holds names the type. The order decides between
// rows that could both match; the commas keep `itemTypeArmor` from reading as a bracer and make
// the item rows match only the two words written together.
constexpr TokenRow kTypeNames[] = {
    {{"itemTypeWeapon", "Throw"}, "投掷"},
    {{"itemTypeWeapon", "TwoHand", "Falchion"}, "重兵"},
    {{"itemTypeWeapon", "TwoHand", "Bow"}, "弓"},
    {{"itemTypeWeapon", "TwoHand", "TypeTwo,"}, "双手"},
    {{"itemTypeWeapon", "Sword"}, "短兵"},
    {{"itemTypeWeapon", "Lance"}, "长兵"},
    {{"itemTypeP"}, "披风"},
    {{"itemTypeArm,"}, "护腕"},
    {{"itemTypeArmor"}, "铠甲"},
    {{"itemTypeUnderwear"}, "内衣"},
    {{"itemTypeOther"}, "首饰/时效装扮"},
    {{"itemTypeSmallShield"}, "小盾"},
    {{"itemTypeShield"}, "大盾"},
    {{"itemTypeFoot"}, "鞋"},
    {{"itemTypeHead"}, "头盔"},
    {{"itemTypeHorse"}, "坐骑"},
    {{"itemTypeItem,itemTypeNoUse"}, "物品"},
    {{"itemTypeItem,itemTypeSoul"}, "物品(武魂)"},
    {{"itemTypeItem", "itemTypeLetto"}, "物品(福袋)"},
    {{"itemTypeItem,itemTypeSkillBook"}, "物品(技能书)"},
    {{"itemTypeItem,itemTypeSoldier"}, "士兵"},
    {{"itemTypeItem,itemTypeComposite"}, "物品(制作法)"},
    {{"itemTypeArrow,itemTypeNoUse"}, "物品(箭)"},
};

// Words for a type that neither the rows above nor the type filter name, so that no value reads
// as its bare tokens: a weapon held in two hands of no kind above, any other weapon, a bracer
// whose tokens are not written together.
constexpr TokenRow kTypeFallbackNames[] = {
    {{"itemTypeWeapon", "itemTypeTwoHand"}, "双手武器"},
    {{"itemTypeWeapon"}, "武器"},
    {{"itemTypeArm"}, "护腕"},
};

// The jobs named anywhere in the value, in the table's order; never the value itself.
std::string FormatJobs(std::string_view value) {
  static const std::vector<std::string> texts = ConvertTexts(kJobTexts);
  std::string jobs;
  for (size_t i = 0; i < std::size(kJobTexts); ++i) {
    if (ContainsToken(value, kJobTexts[i].key)) jobs += texts[i];
  }
  return jobs;
}

// The sex an item is made for: the first sex token reads as its word and "专用".
std::string FormatSex(std::string_view value) { return FormatFirstSex(value, GbkText("专用")); }

// The text of the first row of `rows` whose tokens the value all holds, if any.
template <size_t kCount>
const std::string* FirstRowHeld(std::string_view value, const TokenRow (&rows)[kCount],
                                const std::vector<std::string>& texts) {
  for (size_t i = 0; i < kCount; ++i) {
    if (HoldsAllTokens(value, rows[i].tokens)) return &texts[i];
  }
  return nullptr;
}

// The detail's own type names first; a type none of them names reads as the type filter's choice
// that selects it (`itemTypeItem,itemTypeQuest` is an item, 物品), else by the fallback words,
// else as written.
std::string FormatType(std::string_view value) {
  static const std::vector<std::string> texts = ConvertTexts(kTypeNames);
  static const std::vector<std::string> fallbackTexts = ConvertTexts(kTypeFallbackNames);
  if (const std::string* text = FirstRowHeld(value, kTypeNames, texts)) return *text;
  const int choice = FindItemTypeFilterChoice(value);
  if (choice >= 0) return ItemTypeFilterChoices()[static_cast<size_t>(choice)];
  if (const std::string* text = FirstRowHeld(value, kTypeFallbackNames, fallbackTexts)) return *text;
  return std::string(value);
}

}  // namespace

std::string FormatItemValue(std::string_view key, std::string_view value) {
  if (key == "limit_job") return FormatJobs(value);
  if (key == "eq_magic_attack_type") return FormatAttributeValue(value, AttributeSide::Attack);
  if (key == "eq_magic_resist") return FormatAttributeValue(value, AttributeSide::Defence);
  if (key == "eq_skill_attack_type") return FormatAttributeValue(value, AttributeSide::Attack);
  if (key == "function") return FormatEffects(value);
  if (key == "anti_status_ratio") return FormatEffects(value);
  if (key == "limit_sex") return FormatSex(value);
  if (key == "type") return FormatType(value);
  return std::string(value);
}

}  // namespace tavrel
