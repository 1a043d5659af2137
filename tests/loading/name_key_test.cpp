/*
 * Checks that NameKey orders and matches names as std::string does, with the tag deciding between
 * equal names. TrickyNames feeds both tests: one sorts keys beside string and tag pairs, the other
 * compares every name with every name.
 */
#include "loading/name_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tavrel;

namespace {

using namespace std::string_literals;

// Names around the two eight-byte numbers: zero bytes, bytes above 0x7F, lengths 7 to 17,
// prefixes of one another, and repeats.
std::vector<std::string> TrickyNames() {
  // The s suffix keeps the full length of a literal, so "a\0"s has two bytes instead of ending at
  // the zero.
  std::vector<std::string> names = {
      ""s,
      "a"s,
      "a\0"s,
      "a\0\0"s,
      "\0"s,
      "\xFF"s,
      "\x80"s,
      "ab"s,
      "abcdefg"s,
      "abcdefgh"s,
      "abcdefgh\0"s,
      "abcdefghi"s,
      "abcdefgi"s,
      "abcdefgh\xFF"s,
      "\xA4\x40\xA4\x41"s,
      "\xA4\x40"s,
      "\xA4\x40\x41"s,
      "z"s,
  };
  const std::string sixteen = "0123456789abcdef";
  for (const std::string& tail : {""s, "\0"s, "x"s, "\xFF"s, "\0\0"s, "xy"s}) {
    names.push_back(sixteen + tail);
    names.push_back(sixteen.substr(0, 15) + tail);
    names.push_back(sixteen.substr(0, 15) + "\xFF" + tail);
  }
  // Taken before the loop, which makes the vector longer as it runs.
  const size_t count = names.size();
  for (size_t i = 0; i < count; i += 3) names.push_back(names[i]);  // repeats
  return names;
}

TEST(NameKey, sorts_like_std_string_and_then_by_tag) {
  const std::vector<std::string> names = TrickyNames();
  std::vector<NameKey> keys;
  // Tags fall as the index rises, so of two equal names the earlier has the larger tag and sorting
  // must swap them.
  for (size_t i = 0; i < names.size(); ++i)
    keys.push_back(NameKey::Of(names[i], static_cast<int64_t>(names.size() - i)));
  std::sort(keys.begin(), keys.end());

  std::vector<std::pair<std::string, int64_t>> expected;
  for (size_t i = 0; i < names.size(); ++i) expected.emplace_back(names[i], static_cast<int64_t>(names.size() - i));
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(keys.size(), expected.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(std::string(keys[i].name), expected[i].first) << i;
    EXPECT_EQ(keys[i].tag, expected[i].second) << i;
  }
}

TEST(NameKey, same_name_is_equality_of_the_text) {
  const std::vector<std::string> names = TrickyNames();
  for (const std::string& a : names) {
    for (const std::string& b : names) {
      // The tags differ in every comparison, so SameName has to ignore them.
      const NameKey left = NameKey::Of(a, 0);
      const NameKey right = NameKey::Of(b, 1);
      EXPECT_EQ(left.SameName(right), a == b);
      EXPECT_EQ(left < right, a < b || a == b);  // equal names order by tag
    }
  }
}

}  // namespace
