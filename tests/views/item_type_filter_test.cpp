/*
 * Checks which item type strings each choice of the type filter accepts, and the labels and order
 * of the choices. A choice is known by its zero-based position, so the numbers in the match rows
 * depend on the list checked by the last test: reordering that list changes what the rows mean.
 */
#include "views/item_type_filter.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

struct FilterCase {
  // Valid positions are 0 to 18; -1 and 19 check that a position outside the list matches nothing.
  int choice;
  std::string_view type;
  bool matches;
};

class ItemTypeFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ItemTypeFilterTest, selects_the_types_of_the_choice) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(MatchesItemTypeFilter(c.choice, c.type), c.matches) << c.choice << ": " << c.type;
}

// Tokens are found as substrings, so commas carry meaning. Choice 4 needs "itemTypeTwo," with its
// comma, since "itemTypeTwo" is also the start of "itemTypeTwoHand"; choice 11 likewise needs
// "itemTypeArm," to reject armour. Choice 12 looks for "itemTypeP" and so accepts "itemTypePike".
// Positions 6 and 17 are the "-----" separators and select nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTypeFilterTest,
    ::testing::Values(FilterCase{0, "itemTypeWeapon,itemTypeSword", true}, FilterCase{0, "itemTypeWeapon,Sword", false},
                      FilterCase{1, "itemTypeWeapon,itemTypeLance", true}, FilterCase{1, "itemTypeWeapon,Lance", false},
                      FilterCase{2, "itemTypeWeapon,itemTypeTwoHand,itemTypeBow", true},
                      FilterCase{2, "itemTypeBow", false}, FilterCase{2, "itemTypeWeapon,TwoHand,itemTypeBow", false},
                      FilterCase{3, "itemTypeTwoHand,itemTypeFalchion", true}, FilterCase{3, "itemTypeFalchion", false},
                      FilterCase{4, "itemTypeTwoHand,itemTypeTwo,", true},
                      FilterCase{4, "itemTypeTwoHand,itemTypeTwo", false},
                      FilterCase{5, "itemTypeWeapon,itemTypeThrow", true}, FilterCase{5, "itemTypeWeapon,Throw", false},
                      FilterCase{6, "-----", false}, FilterCase{6, "itemTypeItem", false},
                      FilterCase{7, "itemTypeHead", true}, FilterCase{8, "itemTypeArmor", true},
                      FilterCase{9, "itemTypeFoot", true}, FilterCase{10, "itemTypeUnderwear", true},
                      FilterCase{11, "itemTypeArm,itemTypeNoUse", true},
                      FilterCase{11, "itemTypeArmor,itemTypeNoUse", false}, FilterCase{12, "itemTypeP", true},
                      FilterCase{12, "itemTypePike", true}, FilterCase{13, "itemTypeOther", true},
                      FilterCase{14, "itemTypeSmallShield", true}, FilterCase{15, "itemTypeShield", true},
                      FilterCase{15, "itemTypeSmallShield", false}, FilterCase{16, "itemTypeHorse", true},
                      FilterCase{17, "itemTypeHorse", false}, FilterCase{18, "itemTypeItem,itemTypeLetto", true},
                      FilterCase{18, "itemTypeItem itemTypeSkillBook", true}, FilterCase{18, "ItemTypeItem", false},
                      FilterCase{-1, "itemTypeItem", false}, FilterCase{19, "itemTypeItem", false}));

TEST(ItemTypeFilter, choices_are_the_nineteen_entries_in_list_order) {
  const char* expected[] = {"短兵", "长兵", "弓",   "重兵",      "双手", "投掷", "-----", "头盔",  "铠甲", "鞋",
                            "内衣", "护腕", "披风", "首饰/装扮", "小盾", "大盾", "坐骑",  "-----", "物品"};
  const std::vector<std::string>& choices = ItemTypeFilterChoices();
  // A fatal check, because the loop below indexes the expected array with positions taken from the
  // choices.
  ASSERT_EQ(choices.size(), std::size(expected));
  for (size_t i = 0; i < choices.size(); ++i) EXPECT_EQ(Utf8(choices[i]), expected[i]) << i;
}

}  // namespace
}  // namespace tavrel::test
