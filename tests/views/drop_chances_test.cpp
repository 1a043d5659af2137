/*
 * Builds small drop stores in memory and checks the chances, expected numbers, bag paths and
 * messages that the drop calculator works out from them. A test fills a builder with tables, bags
 * and characters, pairs its data with a parsed rule, and then asks about one table, one item
 * within a table, or which sources give an item. The small helpers turn answers into plain text or
 * pointers for comparison. Expected values are worked out by hand, so a changed formula shows up
 * as a wrong number. The later tests use very long bag chains on a small stack and a limit on the
 * tables followed.
 */
#include "views/drop_chances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/drop_store_builder.h"
#include "support/small_stack.h"

using namespace tavrel;

namespace {

using tavrel::test::DropStoreBuilder;
using tavrel::test::Gbk;
using tavrel::test::Utf8;

// The parse result is dereferenced unchecked, so the text must be a valid rule; refused texts are
// tested with the parser itself.
DropRule Rule(const char* text) { return *ParseDropRule(text).rule; }

// Answers hold item names in GBK with ASCII capitals lowered, so the wanted name is converted the
// same way: "bagA" finds "baga". The result points into `answer`, which must outlive it, and is
// null when the item is not listed.
const ItemChance* Find(const TableChances& answer, const std::string& utf8) {
  for (const ItemChance& item : answer.items) {
    if (item.item == LowerAsciiGbk(Gbk(utf8))) return &item;
  }
  return nullptr;
}

// Joins the bags in the order they are opened, so "[bagA>bagB]" means bagB came out of bagA and
// "[]" means the table gives the item directly. Bag names keep their own spelling here, unlike the
// lowered item names.
std::string Via(const ChancePath& path) {
  std::string text;
  for (const std::string& bag : path.via) text += (text.empty() ? "" : ">") + Utf8(bag);
  return "[" + text + "]";
}

// Keeps the answer's order, so comparing with a list checks the sorting too: the lists expected
// below run from the highest chance to the lowest.
std::vector<std::string> Names(const TableChances& answer) {
  std::vector<std::string> names;
  for (const ItemChance& item : answer.items) names.push_back(Utf8(item.item));
  return names;
}

// Absorbs the rounding of double arithmetic only. Chances through cycles are held to it as well,
// so a solver that stops early would fail.
constexpr double kExact = 1e-12;

// With N = 100, sword has 50/100 and shield 20/100. Nothing drops only if both miss: 0.5 * 0.8 =
// 0.4.
TEST(DropChances, TwoIndependentEntriesMultiplyTheirChancesOfNothing) {
  DropStoreBuilder store;
  store.Table(1, {{"sword", 50}, {"shield", 20}});
  const TableChances answer = DropChances(store.Data(), Rule("independent/100")).ForTable(1);
  ASSERT_TRUE(answer.found);
  EXPECT_EQ(Names(answer), (std::vector<std::string>{"sword", "shield"}));
  EXPECT_NEAR(Find(answer, "sword")->chance, 0.5, kExact);
  EXPECT_NEAR(*Find(answer, "sword")->expected, 0.5, kExact);
  EXPECT_NEAR(Find(answer, "shield")->chance, 0.2, kExact);
  EXPECT_NEAR(answer.nothing, 0.5 * 0.8, kExact);
  ASSERT_EQ(Find(answer, "sword")->paths.size(), 1u);
  EXPECT_EQ(Via(Find(answer, "sword")->paths[0]), "[]");
  EXPECT_FALSE(Find(answer, "sword")->paths[0].cycle);
}

// Chance and expected number part ways once an item can come twice. At least one sword: 1 - 0.5 *
// 0.5 = 0.75; swords on average: 0.5 + 0.5 = 1.
TEST(DropChances, AnItemInTwoIndependentEntriesIsRolledTwice) {
  DropStoreBuilder store;
  store.Table(1, {{"sword", 50}, {"sword", 50}});
  const TableChances answer = DropChances(store.Data(), Rule("independent/100")).ForTable(1);
  EXPECT_NEAR(Find(answer, "sword")->chance, 0.75, kExact);
  EXPECT_NEAR(*Find(answer, "sword")->expected, 1.0, kExact);
}

// A single roll is shared out in entry order: a takes 60 of 100, b the next 30, c only the 10 that
// remain of its 30, and d nothing although its number is positive. The negative e counts as 0, so
// the reported sum is 60 + 30 + 30 + 10 = 130. Entries left with no chance are not listed.
TEST(DropChances, OneRollGivesWhatIsPastNOnlyWhatIsLeft) {
  DropStoreBuilder store;
  store.Table(1, {{"a", 60}, {"b", 30}, {"c", 30}, {"d", 10}, {"e", -5}});
  const TableChances answer = DropChances(store.Data(), Rule("one/100")).ForTable(1);
  EXPECT_EQ(Names(answer), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_NEAR(Find(answer, "a")->chance, 0.6, kExact);
  EXPECT_NEAR(Find(answer, "b")->chance, 0.3, kExact);
  EXPECT_NEAR(Find(answer, "c")->chance, 0.1, kExact);
  EXPECT_NEAR(answer.nothing, 0.0, kExact);
  ASSERT_EQ(answer.messages.size(), 2u);
  EXPECT_NE(answer.messages[0].find("negative"), std::string::npos);
  EXPECT_NE(answer.messages[1].find("add up to 130, more than 100"), std::string::npos);
}

// The weights 3, 0 and 1 add up to 4, giving 3/4, 0 and 1/4. One entry is always picked, so the
// chance of nothing is 0 as long as some weight is positive.
TEST(DropChances, WeightedPicksOneByShareAndAZeroGetsNothing) {
  DropStoreBuilder store;
  store.Table(1, {{"a", 3}, {"b", 0}, {"c", 1}}).Table(2, {{"a", 0}, {"b", -1}}).Table(3, {});
  const DropChances chances(store.Data(), Rule("weighted"));
  const TableChances answer = chances.ForTable(1);
  EXPECT_EQ(Names(answer), (std::vector<std::string>{"a", "c"}));
  EXPECT_NEAR(Find(answer, "a")->chance, 0.75, kExact);
  EXPECT_NEAR(Find(answer, "c")->chance, 0.25, kExact);
  EXPECT_NEAR(answer.nothing, 0.0, kExact);
  // Table 2 has no positive weight and table 3 has no entries, so there is no sum to divide by.
  // Both still count as found, unlike a table that does not exist, and the answer explains itself
  // in its last message.
  for (int32_t id : {2, 3}) {
    const TableChances none = chances.ForTable(id);
    EXPECT_TRUE(none.found);
    EXPECT_TRUE(none.items.empty()) << id;
    EXPECT_EQ(none.nothing, 1.0) << id;
    ASSERT_FALSE(none.messages.empty()) << id;
    EXPECT_NE(none.messages.back().find("gives nothing"), std::string::npos) << none.messages.back();
  }
}

// Of 10: bagA 5, then inside it x 4 and bagB 10, then inside that y 5. So x is 0.5 * 0.4 = 0.2 and
// y is 0.5 * 1 * 0.5 = 0.25, which puts y before x. The bag itself counts as something obtained,
// so the chance of nothing stays 0.5 whatever the opening yields.
TEST(DropChances, ABagInABagIsOpenedInTurnAndCountsAsObtained) {
  DropStoreBuilder store;
  store.Table(1, {{"bagA", 5}}).Table(2, {{"x", 4}, {"bagB", 10}}).Table(3, {{"y", 5}});
  store.Bag("bagA", 2).Bag("bagB", 3);
  const TableChances answer = DropChances(store.Data(), Rule("independent/10")).ForTable(1);
  EXPECT_EQ(Names(answer), (std::vector<std::string>{"baga", "bagb", "y", "x"}));
  EXPECT_NEAR(Find(answer, "bagA")->chance, 0.5, kExact);
  EXPECT_NEAR(Find(answer, "bagB")->chance, 0.5, kExact);
  EXPECT_NEAR(Find(answer, "x")->chance, 0.5 * 0.4, kExact);
  EXPECT_NEAR(Find(answer, "y")->chance, 0.5 * 0.5, kExact);
  EXPECT_NEAR(answer.nothing, 0.5, kExact);
  const ItemChance& y = *Find(answer, "y");
  ASSERT_EQ(y.paths.size(), 1u);
  EXPECT_EQ(Via(y.paths[0]), "[bagA>bagB]");
  EXPECT_NEAR(*y.paths[0].expected, 0.25, kExact);
}

// x comes directly with 1/2 and through the bag with 1/2 * 1/5 = 1/10. Independent entries can
// both give it, so the chance is 1 - 0.5 * 0.9 = 0.55 while the expected number is the plain sum
// 0.6. Under one roll the two ways exclude each other, so the chance is the sum 0.6 itself.
TEST(DropChances, TheSameItemDirectlyAndThroughABagUnderEachRule) {
  DropStoreBuilder store;
  store.Table(1, {{"x", 5}, {"bag", 5}}).Table(2, {{"x", 2}});
  store.Bag("bag", 2);
  const TableChances independent = DropChances(store.Data(), Rule("independent/10")).ForTable(1);
  const ItemChance& x = *Find(independent, "x");
  EXPECT_NEAR(x.chance, 1 - 0.5 * (1 - 0.5 * 0.2), kExact);  // 11/20
  EXPECT_NEAR(*x.expected, 0.6, kExact);
  ASSERT_EQ(x.paths.size(), 2u);
  EXPECT_EQ(Via(x.paths[0]), "[]");
  EXPECT_NEAR(*x.paths[0].expected, 0.5, kExact);
  EXPECT_EQ(Via(x.paths[1]), "[bag]");
  EXPECT_NEAR(*x.paths[1].expected, 0.1, kExact);
  const TableChances one = DropChances(store.Data(), Rule("one/10")).ForTable(1);
  EXPECT_NEAR(Find(one, "x")->chance, 0.5 + 0.5 * 0.2, kExact);
}

// A can hold B and B can hold A, so opening A leads back to A with 1/2 * 1/2 = 1/4. The endless
// series of longer ways is folded into one path with `cycle` set, and that path carries the whole
// expected number instead of one entry per turn of the loop.
TEST(DropChances, ACycleOfTwoBagsIsTheLimitOfEverDeeperOpenings) {
  DropStoreBuilder store;
  store.Table(1, {{"A", 10}}).Table(2, {{"x", 5}, {"B", 5}}).Table(3, {{"y", 5}, {"A", 5}});
  store.Bag("A", 2).Bag("B", 3).Character("hero", 1);
  const TableChances answer = DropChances(store.Data(), Rule("independent/10")).ForTable(1);
  // a = 1 - (1 - 1/2)(1 - a/4): a = 4/7; the expected number: e = 1/2 + e/4, e = 2/3.
  const ItemChance& x = *Find(answer, "x");
  EXPECT_NEAR(x.chance, 4.0 / 7, kExact);
  EXPECT_NEAR(*x.expected, 2.0 / 3, kExact);
  ASSERT_EQ(x.paths.size(), 1u);
  EXPECT_EQ(Via(x.paths[0]), "[A]");
  EXPECT_TRUE(x.paths[0].cycle);
  EXPECT_NEAR(*x.paths[0].expected, 2.0 / 3, kExact);
  EXPECT_NEAR(Find(answer, "A")->chance, 1.0, kExact);
  // Going round the loop adds nothing to this chance: a second B can only come out of an A that a
  // first B gave, so only the first opening of A counts, with 5/10.
  EXPECT_NEAR(Find(answer, "B")->chance, 0.5, kExact);
  // y from A = y from B / 2, y from B = 1 - (1/2)(1 - y from A / 2): 4/7 from B, 2/7 from A.
  EXPECT_NEAR(Find(answer, "y")->chance, 2.0 / 7, kExact);
  const TableChances one = DropChances(store.Data(), Rule("one/10")).ForTable(1);
  // a = 1/2 + a/4 under one roll: 2/3.
  EXPECT_NEAR(Find(one, "x")->chance, 2.0 / 3, kExact);
  EXPECT_NEAR(*Find(one, "x")->expected, 2.0 / 3, kExact);
}

// Separates a chance, which has a limit of at most 1, from an expected number, which may have
// none. The missing value is an empty optional, so callers must test it before dereferencing.
TEST(DropChances, BagsThatGiveMoreBagsThanTheyUseUpHaveNoExpectedNumber) {
  DropStoreBuilder store;
  // C gives two Cs for certain: the openings never end, z comes for certain, in numbers without end.
  store.Table(1, {{"C", 10}}).Table(2, {{"C", 10}, {"C", 10}, {"z", 1}}).Table(3, {{"D", 10}}).Table(4, {{"D", 10}});
  store.Bag("C", 2).Bag("D", 4);
  const DropChances chances(store.Data(), Rule("independent/10"));
  const TableChances answer = chances.ForTable(1);
  const ItemChance& z = *Find(answer, "z");
  // Let q be the chance that one opening of C never leads to z. It needs z to miss and both new Cs
  // to fail as well: q = 9/10 * q * q. Within [0, 1] only q = 0 solves this, so z is certain.
  EXPECT_NEAR(z.chance, 1.0, kExact);
  EXPECT_FALSE(z.expected.has_value());
  ASSERT_EQ(z.paths.size(), 1u);
  EXPECT_TRUE(z.paths[0].cycle);
  EXPECT_FALSE(z.paths[0].expected.has_value());
  // A bag that only gives itself: it is had for certain, and nothing else ever.
  const TableChances self = chances.ForTable(3);
  EXPECT_EQ(Names(self), (std::vector<std::string>{"d"}));
  EXPECT_EQ(self.items[0].chance, 1.0);
  EXPECT_FALSE(self.items[0].expected.has_value());
}

// The bag opens the very table that holds it, so the direct way and the looping ones merge into a
// single path. An opening yields half a bag on average, less than one, so the series 1/10 * (1 +
// 1/2 + 1/4 + ...) ends at 1/5.
TEST(DropChances, ASubcriticalSelfLoopHasAFiniteExpectedNumber) {
  DropStoreBuilder store;
  // Each opening gives the bag again with 1/2 and x with 1/10, independently: x = 1 - (9/10)(1 - x/2),
  // x = 2/11; the expected number e = 1/10 + e/2 = 1/5, all of it on one way that loops.
  store.Table(1, {{"S", 5}, {"x", 1}});
  store.Bag("S", 1);
  const TableChances answer = DropChances(store.Data(), Rule("independent/10")).ForTable(1);
  EXPECT_NEAR(Find(answer, "x")->chance, 2.0 / 11, kExact);
  EXPECT_NEAR(*Find(answer, "x")->expected, 0.2, kExact);
  ASSERT_EQ(Find(answer, "x")->paths.size(), 1u);
  EXPECT_TRUE(Find(answer, "x")->paths[0].cycle);
  EXPECT_NEAR(*Find(answer, "x")->paths[0].expected, 0.2, kExact);
  EXPECT_NEAR(*Find(answer, "S")->expected, 1.0, kExact);  // 1/2 + e/2
}

// The lookup takes the lowered entry name and still returns the bag with its own spelling, which
// is also what the path shows. An item that is not a bag gives null.
TEST(DropChances, ABagIsTheItemTheEntryNamesAsTheViewsFindIt) {
  DropStoreBuilder store;
  // The entry `hpbag` names the item `HPBag` (capitals lowered), a bag; `plain` is an item only.
  store.Table(1, {{"HPBag", 10}, {"plain", 10}}).Table(2, {{"potion", 10}}).Table(3, {{"gem", 10}});
  store.Bag("HPBag", 2).Item("plain");
  const DropChances chances(store.Data(), Rule("independent/10"));
  ASSERT_NE(chances.BagOfEntry("hpbag"), nullptr);
  EXPECT_EQ(Utf8(chances.BagOfEntry("hpbag")->name), "HPBag");
  EXPECT_EQ(chances.BagOfEntry("plain"), nullptr);
  const TableChances answer = chances.ForTable(1);
  EXPECT_NEAR(Find(answer, "potion")->chance, 1.0, kExact);
  EXPECT_EQ(Via(Find(answer, "potion")->paths[0]), "[HPBag]");
}

// Two different gaps, each with its own message: 99 names a table that is not there, while 0 names
// none at all. The bags themselves still count as obtained. Asking for a missing table directly is
// reported through `found` instead.
TEST(DropChances, ABagWhoseTableIsMissingGivesOnlyItselfAndSaysSo) {
  DropStoreBuilder store;
  store.Table(1, {{"lost", 10}, {"blank", 10}});
  store.Bag("lost", 99).Bag("blank", 0);
  const TableChances answer = DropChances(store.Data(), Rule("independent/10")).ForTable(1);
  EXPECT_EQ(Names(answer), (std::vector<std::string>{"lost", "blank"}));
  ASSERT_EQ(answer.messages.size(), 2u);
  EXPECT_EQ(answer.messages[0], "lucky bag lost opens drop table 99, which does not exist: opening it gives nothing");
  EXPECT_EQ(answer.messages[1], "lucky bag blank names no drop table: opening it gives nothing");
  const TableChances missing = DropChances(store.Data(), Rule("independent/10")).ForTable(5);
  EXPECT_FALSE(missing.found);
}

// 20000 of 10000 is capped at a chance of exactly 1, and so is the largest 32-bit number. The
// smallest one counts as 0 and is not among the "2 number(s)" reported. It is written as a
// subtraction because 2147483648 alone does not fit an int.
TEST(DropChances, NumbersBeyondNAreCertainAndSaidSo) {
  DropStoreBuilder store;
  store.Table(1, {{"a", 20000}, {"b", 2147483647}, {"c", -2147483647 - 1}});
  const TableChances answer = DropChances(store.Data(), Rule("independent/10000")).ForTable(1);
  EXPECT_EQ(Names(answer), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Find(answer, "a")->chance, 1.0);
  EXPECT_EQ(answer.nothing, 0.0);
  EXPECT_NE(answer.messages.back().find("2 number(s) beyond 10000, read as certain"), std::string::npos);
}

// A use is one kill of a character or one opening of a bag. The boss reaches the gem through the
// box: 0.5 * 0.4 = 0.2, between the box's own 0.4 and the rat's 0.1. `via` lists only bags opened
// after the source itself, so it is empty for the box. The mole cannot give a gem and is left out,
// and the query ignores ASCII case.
TEST(DropChances, FarmRanksEveryCharacterAndBagByChancePerUse) {
  DropStoreBuilder store;
  store
      .Table(1, {{"gem", 1}})                 // a rat: 1/10 directly
      .Table(2, {{"box", 5}})                 // a boss: 1/2 of a box
      .Table(3, {{"gem", 4}, {"pebble", 9}})  // the box: 4/10
      .Table(4, {{"pebble", 10}});            // no gem at all
  store.Bag("box", 3).Character("rat", 1).Character("boss", 2).Character("mole", 4);
  const FarmAnswer farm = DropChances(store.Data(), Rule("independent/10")).Farm(Gbk("GEM"));
  ASSERT_EQ(farm.sources.size(), 3u);
  EXPECT_TRUE(farm.sources[0].bag);
  EXPECT_EQ(Utf8(farm.sources[0].source), "box");
  EXPECT_EQ(farm.sources[0].dropId, 3);
  EXPECT_NEAR(farm.sources[0].chance, 0.4, kExact);
  EXPECT_TRUE(farm.sources[0].via.empty());
  EXPECT_EQ(Utf8(farm.sources[1].source), "boss");
  EXPECT_NEAR(farm.sources[1].chance, 0.2, kExact);
  ASSERT_EQ(farm.sources[1].via.size(), 1u);
  EXPECT_EQ(Utf8(farm.sources[1].via[0]), "box");
  EXPECT_EQ(Utf8(farm.sources[2].source), "rat");
  EXPECT_NEAR(farm.sources[2].chance, 0.1, kExact);
  EXPECT_NEAR(*farm.sources[2].expected, 0.1, kExact);
  EXPECT_TRUE(DropChances(store.Data(), Rule("independent/10")).Farm("nothing").sources.empty());
}

// Asks the same question from both ends: from the item back to its sources, and from each source's
// table to the item. Any difference inside the loop would show here.
TEST(DropChances, FarmAgreesWithTheTablesOwnAnswersThroughACycle) {
  DropStoreBuilder store;
  store.Table(1, {{"A", 10}}).Table(2, {{"x", 5}, {"B", 5}}).Table(3, {{"y", 5}, {"A", 5}});
  store.Bag("A", 2).Bag("B", 3).Character("hero", 1);
  const DropChances chances(store.Data(), Rule("independent/10"));
  const FarmAnswer farm = chances.Farm("x");
  ASSERT_EQ(farm.sources.size(), 3u);
  for (const FarmSource& source : farm.sources) {
    const TableChances table = chances.ForTable(source.dropId);  // kept: `own` points into it
    const ItemChance& own = *Find(table, "x");
    EXPECT_NEAR(source.chance, own.chance, kExact) << Utf8(source.source);
    EXPECT_NEAR(*source.expected, *own.expected, kExact) << Utf8(source.source);
  }
  // B gives A half the time and A gives x with 4/7, so B has 2/7 and ranks below the hero and A,
  // which share one table and 4/7.
  EXPECT_EQ(Utf8(farm.sources.back().source), "B");
  EXPECT_NEAR(farm.sources.back().chance, 2.0 / 7, kExact);
  ASSERT_EQ(farm.sources.back().via.size(), 1u);
  EXPECT_EQ(Utf8(farm.sources.back().via[0]), "A");
}

// A chain of bags, each holding the next: neither the chance nor the farm's walk grows the stack.
TEST(DropChances, AChainOfAHundredThousandBagsKeepsTheStackFlat) {
  // Bag i opens table i, which holds bag i + 1, so the crown lies behind 100000 openings. One
  // stack frame per bag would overflow the small stack.
  constexpr int kBags = 100000;
  DropStoreBuilder store;
  for (int i = 1; i <= kBags; ++i) {
    store.Table(i, {{"b" + std::to_string(i + 1), 9999}, {"dust", 1}});
    store.Bag("b" + std::to_string(i), i);
  }
  store.Table(kBags + 1, {{"crown", 10000}});
  store.Bag("b" + std::to_string(kBags + 1), kBags + 1);
  const DropChances chances(store.Data(), Rule("independent/10000"));
  // Declared outside the lambda so that the results can be checked after the small-stack run has
  // ended.
  ItemChance crown;
  ItemChance dust;
  tavrel::test::RunOnSmallStack([&] {
    crown = chances.ChanceOf(1, "crown");
    dust = chances.ChanceOf(1, "dust");
  });
  EXPECT_NEAR(crown.chance, std::pow(0.9999, kBags), 1e-12);
  // The crown sits at the end of a single chain and can come at most once, so its expected number
  // equals its chance.
  EXPECT_NEAR(*crown.expected, std::pow(0.9999, kBags), 1e-12);
  // From the end of the chain up: d = 1 - (1 - 1/10000)(1 - 0.9999 d'), no dust below the last.
  double below = 0;
  for (int i = kBags; i >= 1; --i) below = 1 - (1 - 0.0001) * (1 - 0.9999 * below);
  EXPECT_NEAR(dust.chance, below, 1e-12);
  // A ring of the same length is one part with a cycle: solved by iteration, still in [0, 1].
  DropStoreBuilder ring;
  // `i % kBags + 1` makes the last bag hold the first one, which closes the ring.
  for (int i = 1; i <= kBags; ++i) {
    ring.Table(i, {{"r" + std::to_string(i % kBags + 1), 5000}, {"coin", 1}});
    ring.Bag("r" + std::to_string(i), i);
  }
  ItemChance coin;
  tavrel::test::RunOnSmallStack(
      [&] { coin = DropChances(ring.Data(), Rule("independent/10000")).ChanceOf(1, "coin"); });
  // c = 1 - (1 - 1/10000)(1 - c/2) for every bag alike: c = 2/10001.
  EXPECT_NEAR(coin.chance, 2.0 / 10001, 1e-12);
  // Every bag is alike, so e = 1/10000 + e/2, which gives 2/10000, slightly above the chance
  // because several coins can come.
  EXPECT_NEAR(*coin.expected, 2.0 / 10000, 1e-12);
}

// A limit on the tables followed through bags: the answer says it left something out; the tables
// that hold the item (or the one asked about) always count.
TEST(DropChances, ALimitOnTheTablesFollowedLeavesOutWhatLiesBeyondAndSaysSo) {
  DropStoreBuilder store;
  for (int i = 1; i <= 10; ++i) {
    store.Table(i, {{"b" + std::to_string(i + 1), 10}, {"coin", 10}});
    store.Bag("b" + std::to_string(i), i);
  }
  store.Table(11, {{"crown", 10}}).Bag("b11", 11);
  DropChances chances(store.Data(), Rule("independent/10"));
  EXPECT_TRUE(chances.ForTable(1).complete);
  // The limit applies to later answers of the same object; the call just before it was still
  // complete.
  chances.LimitTables(3);
  const TableChances limited = chances.ForTable(1);
  EXPECT_FALSE(limited.complete);
  EXPECT_EQ(Find(limited, "crown"), nullptr);
  // The root and three tables through bags (2, 3, 4): b5 is obtained, not opened.
  EXPECT_NE(Find(limited, "b5"), nullptr);
  // b6 lies in table 5, which only opening b5 would reach.
  EXPECT_EQ(Find(limited, "b6"), nullptr);
  ASSERT_FALSE(limited.messages.empty());
  EXPECT_NE(limited.messages.back().find("only 3 drop tables are followed"), std::string::npos);
  // Ten tables hold the coin directly: all of them are sources, the limit aside.
  const FarmAnswer coin = chances.Farm("coin");
  EXPECT_TRUE(coin.complete);
  EXPECT_EQ(coin.sources.size(), 10u);
  const FarmAnswer crown = chances.Farm("crown");
  EXPECT_FALSE(crown.complete);
  // The walk starts at table 11, which holds the crown, and goes back through tables 10, 9 and 8.
  // Each of these four is opened by one bag, and there are no characters here.
  EXPECT_EQ(crown.sources.size(), 4u);  // b11's own table and three through bags
}

// Every bag of a chain gives what its last bag holds: the farm lists each with the chain below it
// (so its answer grows with the square of the chain's length; a shorter chain shows the walk).
TEST(DropChances, FarmFollowsAChainOfBagsWithoutGrowingTheStack) {
  // With 3000 links the `via` lists together already hold about 4.5 million names.
  constexpr int kBags = 3000;
  DropStoreBuilder store;
  for (int i = 1; i <= kBags; ++i) {
    store.Table(i, {{"b" + std::to_string(i + 1), 9999}});
    store.Bag("b" + std::to_string(i), i);
  }
  store.Table(kBags + 1, {{"crown", 10000}}).Bag("b" + std::to_string(kBags + 1), kBags + 1);
  store.Character("king", 1);
  FarmAnswer farm;
  // The calculator is also constructed inside the lambda, so building it must get by with the
  // small stack too.
  tavrel::test::RunOnSmallStack([&] { farm = DropChances(store.Data(), Rule("independent/10000")).Farm("crown"); });
  // 3001 bags and the king. Each step away from the crown costs a factor of 0.9999, so the order
  // is b3001 down to b2 at indices 0 to 2999, then the king at 3000 and b1 last.
  ASSERT_EQ(farm.sources.size(), static_cast<size_t>(kBags) + 2);
  EXPECT_EQ(Utf8(farm.sources[0].source), "b" + std::to_string(kBags + 1));
  EXPECT_EQ(farm.sources[0].chance, 1.0);
  EXPECT_TRUE(farm.sources[0].via.empty());
  // The king and the first bag open the same table: the king, a character, first.
  EXPECT_EQ(Utf8(farm.sources[kBags].source), "king");
  EXPECT_EQ(Utf8(farm.sources.back().source), "b1");
  EXPECT_NEAR(farm.sources.back().chance, std::pow(0.9999, kBags), 1e-12);
  ASSERT_EQ(farm.sources.back().via.size(), static_cast<size_t>(kBags));
  EXPECT_EQ(Utf8(farm.sources.back().via.front()), "b2");
  EXPECT_EQ(Utf8(farm.sources.back().via.back()), "b" + std::to_string(kBags + 1));
}

}  // namespace
