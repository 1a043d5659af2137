#include "views/name_suggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"

using namespace tavrel;

namespace {

using tavrel::test::Gbk;
using tavrel::test::Utf8;

std::vector<std::string> Suggest(const NameSuggester& suggester, std::string_view utf8) {
  std::vector<std::string> shown;
  for (const std::string& name : suggester.Closest(Gbk(utf8))) shown.push_back(Utf8(name));
  return shown;
}

NameSuggester Suggester(std::initializer_list<std::string_view> utf8) {
  std::vector<std::string> names;
  for (std::string_view name : utf8) names.push_back(Gbk(name));
  return NameSuggester(names);
}

TEST(NameSuggestions, nearest_first_then_byte_order_at_most_three) {
  // Four names are one change away (霸王靴 is two: too far for four characters); the three first
  // in GBK byte order are offered.
  const NameSuggester suggester = Suggester({"霸王靴改", "霸王靴", "霸王刀改", "霸王盾改", "霸王甲改", "青铜大刀"});
  EXPECT_EQ(Suggest(suggester, "霸王鞋改"), (std::vector<std::string>{"霸王刀改", "霸王盾改", "霸王甲改"}));
}

TEST(NameSuggestions, closer_names_come_before_farther_ones) {
  // 雷鸣阿盾 sorts first by its bytes but is two changes away, the others one.
  const NameSuggester suggester = Suggester({"雷鸣阿盾", "雷鸣大盾真", "雷鸣大盾"});
  EXPECT_EQ(Suggest(suggester, "雷鸣大盾甲"), (std::vector<std::string>{"雷鸣大盾", "雷鸣大盾真", "雷鸣阿盾"}));
}

TEST(NameSuggestions, nothing_far_away_is_offered) {
  const NameSuggester suggester = Suggester({"青铜大刀", "HP药水"});
  EXPECT_EQ(Suggest(suggester, "霸王靴改"), std::vector<std::string>{});
  EXPECT_EQ(Suggest(suggester, "青铜大刀"), std::vector<std::string>{});  // a known name is no suggestion for itself
}

TEST(NameSuggestions, ascii_case_is_folded_and_the_name_shown_as_written) {
  const NameSuggester suggester = Suggester({"HP药水", "MP药水"});
  EXPECT_EQ(Suggest(suggester, "hp药丸"), std::vector<std::string>{"HP药水"});
}

TEST(NameSuggestions, edit_distance_counts_double_byte_characters_as_one) {
  const auto a = GbkCharacters(Gbk("霸王靴"));
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(EditDistance(a, GbkCharacters(Gbk("霸王刀")), 5), 1u);
  EXPECT_EQ(EditDistance(a, GbkCharacters(Gbk("王靴")), 5), 1u);
  EXPECT_EQ(EditDistance(a, GbkCharacters(Gbk("ab")), 1), 2u);  // beyond the limit: limit + 1
}

}  // namespace
