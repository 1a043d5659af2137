/*
 * Appends pairs of texts to a FieldList and compares what it holds with ordinary vectors of pairs.
 * The list keeps its texts in a block of its own and hands out views into it, so most tests here
 * aim at the moments when that block grows, is copied, moved or cleared. Capacity is checked
 * wherever a test depends on the block being replaced or kept.
 */
#include "store/field_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tavrel;

namespace {

using Pair = FieldList::value_type;

// Copies the views, not the texts: the result is good only while the list lives and its block
// stays where it is.
std::vector<Pair> PairsOf(const FieldList& list) { return {list.begin(), list.end()}; }

TEST(FieldList, keeps_pairs_in_order_with_duplicates_and_empty_texts) {
  FieldList list;
  list.emplace_back("code", "x");
  list.emplace_back("", "");
  list.emplace_back("code", "");
  list.emplace_back("", "y");
  EXPECT_EQ(PairsOf(list), (std::vector<Pair>{{"code", "x"}, {"", ""}, {"code", ""}, {"", "y"}}));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.front(), (Pair{"code", "x"}));
  EXPECT_EQ(list.back(), (Pair{"", "y"}));
}

TEST(FieldList, grows_past_its_first_block_without_losing_anything) {
  FieldList list;
  std::vector<std::pair<std::string, std::string>> expected;
  for (int i = 0; i < 1000; ++i) {
    // Value lengths cycle from 0 to 39, so every fortieth value, starting with the first, is
    // empty.
    expected.emplace_back("key" + std::to_string(i), std::string(static_cast<size_t>(i % 40), 'v'));
    list.emplace_back(expected.back().first, expected.back().second);
  }
  // Stops the test on a wrong size, since the loop below indexes the list up to the expected one.
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list[i].first, expected[i].first);
    EXPECT_EQ(list[i].second, expected[i].second);
  }
}

TEST(FieldList, every_length_of_key_and_value_copied_byte_for_byte) {
  // Texts of every length up to 40 whose bytes all differ, appended into room made ahead (copied
  // in place, short texts by fixed-size moves) and into a list that grows.
  auto text = [](size_t length, char first) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(first + i));
    return bytes;
  };
  std::vector<std::pair<std::string, std::string>> expected;
  for (size_t k = 0; k <= 40; ++k) {
    // The value's first character moves back by its length: v = 3 starts at '^' and gives "^_`", v
    // = 39 starts at ':' and ends at '`' too. With 41 key lengths and 14 value lengths this makes
    // 574 pairs.
    for (size_t v = 0; v <= 40; v += 3) expected.emplace_back(text(k, 'A'), text(v, 'a' - static_cast<char>(v)));
  }
  size_t bytes = 0;
  for (const auto& [key, value] : expected) bytes += key.size() + value.size();
  FieldList roomy;
  roomy.reserve(expected.size(), bytes);
  FieldList growing;
  for (const auto& [key, value] : expected) {
    roomy.emplace_back(key, value);
    growing.emplace_back(key, value);
  }
  ASSERT_EQ(roomy.capacity(), expected.size());  // every pair went into the room made ahead
  ASSERT_EQ(roomy.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(roomy[i], (Pair{expected[i].first, expected[i].second})) << i;
    ASSERT_EQ(growing[i], (Pair{expected[i].first, expected[i].second})) << i;
  }
}

TEST(FieldList, appends_its_own_texts_even_when_that_moves_the_block) {
  FieldList list;
  // Room for one pair and six bytes, exactly "key" and "val", so the second append finds the block
  // full.
  list.reserve(1, 6);
  list.emplace_back("key", "val");
  // With a larger capacity the next append might fit in place, and the test would no longer show
  // what it is for.
  ASSERT_EQ(list.capacity(), 1u);
  // The views point into the block that the append replaces.
  list.emplace_back(list[0].second, list[0].first);
  EXPECT_EQ(PairsOf(list), (std::vector<Pair>{{"key", "val"}, {"val", "key"}}));
}

TEST(FieldList, copies_are_independent_and_equal) {
  FieldList original{{"code", "x"}, {"drop", "3"}};
  FieldList copy = original;
  EXPECT_EQ(copy, original);
  copy.emplace_back("hp", "1");
  // Also shows that the append to the copy did not reach the original.
  EXPECT_NE(copy, original);
  EXPECT_EQ(PairsOf(original), (std::vector<Pair>{{"code", "x"}, {"drop", "3"}}));
  original = copy;
  EXPECT_EQ(original, copy);
  FieldList moved = std::move(copy);
  EXPECT_EQ(moved, original);
}

TEST(FieldList, equality_compares_pairs_not_their_joined_text) {
  // The same bytes split differently are different fields.
  EXPECT_NE((FieldList{{"ab", "c"}}), (FieldList{{"a", "bc"}}));
  // A pair of two empty texts adds no bytes but still counts: one pair is not equal to two.
  EXPECT_NE((FieldList{{"a", "b"}}), (FieldList{{"a", "b"}, {"", ""}}));
  // The assignment yields the assigned list, so this compares a list that held a pair before it
  // was given an empty one.
  EXPECT_EQ(FieldList{}, (FieldList{{"a", "b"}} = FieldList{}));
  FieldList cleared{{"a", "b"}};
  cleared.clear();
  EXPECT_EQ(cleared, FieldList{});
}

TEST(FieldList, clear_keeps_the_block_for_the_next_pairs) {
  FieldList list{{"code", "x"}, {"drop", "3"}};
  const size_t capacity = list.capacity();
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), capacity);
  list.emplace_back("hp", "9");
  EXPECT_EQ(PairsOf(list), (std::vector<Pair>{{"hp", "9"}}));
}

}  // namespace
