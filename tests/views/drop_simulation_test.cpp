/*
 * Plays out random uses of drop tables and checks that the observed frequencies agree with the
 * exactly computed chances. Stores are either generated from a seed or written by hand, and one
 * shared check simulates a table and compares items, averages and the chance of nothing within
 * four standard errors. Fixed seeds keep the runs repeatable. Two further tests cover the seed's
 * effect and the evenness of the random numbers.
 */
#include "views/drop_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/drop_store_builder.h"

using namespace tavrel;

namespace {

using tavrel::test::DropStoreBuilder;
using tavrel::test::Utf8;

// With a million uses the standard error of a chance is at most sqrt(0.25 / 1000000) = 0.0005, so
// the check allows at most 0.002 either way.
constexpr uint64_t kUses = 1000000;

// Tables of 1 to 5 entries over six items and four bags (each bag its own table, bags may hold
// each other and themselves), and two characters' tables; numbers a little past each rule's range
// on both sides, so that negative numbers, sums over N and zero sums all occur.
DropStoreBuilder Generate(DropRule::Kind kind, uint64_t seed) {
  DropRandom random(seed);
  DropStoreBuilder store;
  const std::vector<std::string> names = {"i0", "i1", "i2", "i3", "i4", "i5", "B0", "B1", "B2", "B3"};
  // Gives -10 to 119 for independent entries, -5 to 59 for one roll, where five entries can add up
  // to 295, and -2 to 9 for weights, whose case breaks out to the last return.
  auto number = [&]() -> int32_t {
    switch (kind) {
      case DropRule::Kind::kIndependent: return static_cast<int32_t>(random.Below(130)) - 10;
      case DropRule::Kind::kOne: return static_cast<int32_t>(random.Below(65)) - 5;
      case DropRule::Kind::kWeighted: break;
    }
    return static_cast<int32_t>(random.Below(12)) - 2;
  };
  for (int32_t id = 1; id <= 6; ++id) {
    std::vector<std::pair<std::string, int32_t>> entries;
    const uint64_t count = 1 + random.Below(5);
    for (uint64_t i = 0; i < count; ++i) {
      // Bags less often than items, so that most graphs end.
      const bool bag = random.Below(3) == 0;
      entries.emplace_back(bag ? names[6 + random.Below(4)] : names[random.Below(6)], number());
    }
    store.Table(id, entries);
  }
  // The bags B0 to B3 open tables 3 to 6; tables 1 and 2 belong to the characters.
  for (int32_t bag = 0; bag < 4; ++bag) store.Bag(names[6 + static_cast<size_t>(bag)], 3 + bag);
  store.Character("c1", 1).Character("c2", 2);
  return store;
}

// Counts each compared item in `compared`, so that a caller can tell a real comparison from an
// early return.
void ExpectAgreement(const DropChances& chances, int32_t table, uint64_t seed, int& compared) {
  const TableChances exact = chances.ForTable(table);
  for (const ItemChance& item : exact.items) {
    if (!item.expected) return;  // endless openings: no simulation of it ends
  }
  const Simulation simulation = SimulateUses(chances, table, kUses, seed);
  ASSERT_TRUE(simulation.found);
  ASSERT_EQ(simulation.cut, 0u);
  const double n = static_cast<double>(simulation.uses);
  std::unordered_map<std::string, const SimulatedItem*> observed;
  for (const SimulatedItem& item : simulation.items) observed[item.item] = &item;
  for (const ItemChance& item : exact.items) {
    const SimulatedItem* seen = observed.contains(item.item) ? observed[item.item] : nullptr;
    // An item that was never seen counts as frequency 0, which passes only if its computed chance
    // is below about 16 in a million.
    const double frequency = seen ? seen->uses / n : 0;
    // Standard error of a frequency over n uses. It is 0 for a chance of 0 or 1, where the added
    // 1e-12 leaves room for rounding.
    const double error = std::sqrt(item.chance * (1 - item.chance) / n);
    EXPECT_LE(std::fabs(frequency - item.chance), 4 * error + 1e-12)
        << DropRuleText(chances.Rule()) << " table " << table << " " << Utf8(item.item);
    const double mean = seen ? seen->count / n : 0;
    // The variance is the mean of the squares minus the square of the mean. Rounding can push it
    // slightly below zero, and the `max` keeps the root from becoming NaN.
    const double spread = seen ? std::sqrt(std::max(seen->countSquares / n - mean * mean, 0.0) / n) : 0;
    EXPECT_LE(std::fabs(mean - *item.expected), 4 * spread + 1e-12)
        << DropRuleText(chances.Rule()) << " table " << table << " " << Utf8(item.item);
    // The ways' shares add up to the expected number, loops and all.
    double shares = 0;
    for (const ChancePath& path : item.paths) shares += *path.expected;
    EXPECT_NEAR(shares, *item.expected, 1e-9 * *item.expected) << Utf8(item.item);
    // Matched items are removed, so whatever remains after the loop was dropped by the simulation
    // but is missing from the exact answer.
    observed.erase(item.item);
    ++compared;
  }
  for (const auto& [name, item] : observed) ADD_FAILURE() << "seen but not computed: " << Utf8(name);
  const double nothing = simulation.nothing / n;
  EXPECT_LE(std::fabs(nothing - exact.nothing), 4 * std::sqrt(exact.nothing * (1 - exact.nothing) / n) + 1e-12);
}

TEST(DropSimulation, AgreesWithTheExactChancesOverGeneratedTablesAndBagsUnderEveryRule) {
  const DropRule rules[] = {
      {DropRule::Kind::kIndependent, 100}, {DropRule::Kind::kOne, 100}, {DropRule::Kind::kWeighted, 1}};
  for (const DropRule& rule : rules) {
    int compared = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      // The factor and the added kind give each seed and rule a store of its own.
      const DropStoreBuilder store = Generate(rule.kind, seed * 7919 + static_cast<uint64_t>(rule.kind));
      const DropChances chances(store.Data(), rule);
      for (int32_t table : {1, 2, 3})
        ExpectAgreement(chances, table, seed * 31 + static_cast<uint64_t>(table), compared);
    }
    EXPECT_GT(compared, 20) << DropRuleText(rule);  // the graphs are not all trivial
  }
}

TEST(DropSimulation, AgreesThroughACycleOfTwoBags) {
  DropStoreBuilder store;
  store.Table(1, {{"A", 10}}).Table(2, {{"x", 5}, {"B", 5}}).Table(3, {{"y", 5}, {"A", 5}});
  store.Bag("A", 2).Bag("B", 3);
  for (const char* rule : {"independent/10", "one/10", "weighted"}) {
    int compared = 0;
    ExpectAgreement(DropChances(store.Data(), *ParseDropRule(rule).rule), 1, 5, compared);
    // A, B, x and y: all four must be compared, which also proves that the check did not return
    // early.
    EXPECT_EQ(compared, 4) << rule;
  }
}

TEST(DropSimulation, IsTheSameForTheSameSeed) {
  DropStoreBuilder store;
  store.Table(1, {{"a", 3}, {"b", 5}});
  const DropChances chances(store.Data(), *ParseDropRule("independent/10").rule);
  const Simulation first = SimulateUses(chances, 1, 1000, 42);
  const Simulation again = SimulateUses(chances, 1, 1000, 42);
  const Simulation other = SimulateUses(chances, 1, 1000, 43);
  ASSERT_EQ(first.items.size(), 2u);
  EXPECT_EQ(first.items[0].uses, again.items[0].uses);
  EXPECT_EQ(first.items[1].uses, again.items[1].uses);
  // Packs both counts into one number. Neither exceeds 1000, so the factor 10000 keeps them apart
  // and a change in either one shows.
  EXPECT_NE(first.items[0].uses * 10000 + first.items[1].uses, other.items[0].uses * 10000 + other.items[1].uses);
  EXPECT_FALSE(SimulateUses(chances, 9, 10, 1).found);
}

TEST(DropSimulation, DrawsWholeNumbersBelowTheBoundEvenly) {
  DropRandom random(7);
  std::vector<int> counts(3, 0);
  for (int i = 0; i < 300000; ++i) ++counts[random.Below(3)];
  // The standard deviation of each count is sqrt(300000 * 1/3 * 2/3), about 258, so each may be
  // off by about 1033. The bound itself must never be drawn, as it would index past the three
  // counters.
  for (int count : counts) EXPECT_NEAR(count, 100000, 4 * std::sqrt(300000 * (1.0 / 3) * (2.0 / 3)));
  EXPECT_EQ(random.Below(1), 0u);
}

}  // namespace
