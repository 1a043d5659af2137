/*
 * Plays out uses of a drop table with seeded random numbers and counts what they give. Roller
 * prepares each table when it is first needed and rolls it under the declared rule; SimulateUses
 * opens the bags obtained until none is left or the limit on openings is reached. One generator
 * runs through all the uses, so the order of the draws is part of the result for a given seed.
 */
#include "views/drop_simulation.h"

#include <algorithm>
#include <unordered_map>

namespace tavrel {

// A SplitMix64 step: the state moves on by a fixed odd amount, and a mixed copy of it is returned.
// Equal seeds give equal sequences.
uint64_t DropRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// `bound` must not be 0. For 10, `reject` is 6: draws of 0 to 5 are repeated, and the remaining
// 2^64 - 6 values fall evenly on the ten remainders, which a plain modulo would not achieve.
uint64_t DropRandom::Below(uint64_t bound) {
  // Numbers below the largest multiple of `bound` are taken, the rest drawn again.
  const uint64_t reject = (0 - bound) % bound;  // 2^64 mod bound
  for (;;) {
    const uint64_t x = Next();
    if (x >= reject) return x % bound;
  }
}

namespace {

struct RolledEntry {
  int item;
  int64_t number;  // max(p, 0)
  int32_t opens;   // the drop id the item (a bag) opens; 0: none
};

struct RolledTable {
  std::vector<RolledEntry> entries;
  int64_t sum = 0;
};

class Roller {
 public:
  explicit Roller(const DropChances& chances) : chances_(chances) {}

  // Returns null for an id without a table and remembers that as a sum of -1, which a real table
  // cannot have as its numbers are raised to at least 0. Returned pointers outlive later calls,
  // since unordered_map does not move its elements.
  const RolledTable* Table(int32_t id) {
    auto cached = tables_.find(id);
    if (cached != tables_.end())
      return cached->second.entries.empty() && cached->second.sum < 0 ? nullptr : &cached->second;
    auto table = chances_.Data().dropTables.find(id);
    RolledTable& rolled = tables_[id];
    if (table == chances_.Data().dropTables.end()) {
      rolled.sum = -1;
      return nullptr;
    }
    for (const DropEntry& entry : table->second.entries) {
      auto [item, added] = items_.try_emplace(entry.name, static_cast<int>(names_.size()));
      if (added) names_.push_back(entry.name);
      const ItemStruct* bag = chances_.BagOfEntry(entry.name);
      // Only a table that exists is noted here, which is why SimulateUses may use Table's result
      // for a bag without testing for null.
      const int32_t opens = bag != nullptr && chances_.Data().dropTables.contains(bag->dropId) ? bag->dropId : 0;
      rolled.entries.push_back({item->second, std::max<int64_t>(entry.probability, 0), opens});
      rolled.sum += rolled.entries.back().number;
    }
    return &rolled;
  }

  // The entries one use of `table` gives, by their places.
  void Roll(const RolledTable& table, DropRandom& random, std::vector<size_t>& given) {
    given.clear();
    const DropRule& rule = chances_.Rule();
    if (rule.kind == DropRule::Kind::kIndependent) {
      for (size_t i = 0; i < table.entries.size(); ++i) {
        // Below gives 0 to N-1, so a number of N or more always hits and 0 never does, in line
        // with EntryChances.
        if (static_cast<int64_t>(random.Below(static_cast<uint64_t>(rule.n))) < table.entries[i].number)
          given.push_back(i);
      }
      return;
    }
    // Under one/100 with the numbers 60 and 50, r = 75 passes the first range and gives the second
    // entry. With 60 alone it gives nothing. Under weighted the range is the sum, so some entry is
    // always hit unless the sum is 0.
    const int64_t range = rule.kind == DropRule::Kind::kOne ? rule.n : table.sum;
    if (range <= 0) return;
    const int64_t r = static_cast<int64_t>(random.Below(static_cast<uint64_t>(range)));
    int64_t start = 0;
    for (size_t i = 0; i < table.entries.size(); ++i) {
      start += table.entries[i].number;
      if (r < start) {
        given.push_back(i);
        return;
      }
    }
  }

  const std::vector<std::string>& Names() const { return names_; }

 private:
  const DropChances& chances_;
  std::unordered_map<int32_t, RolledTable> tables_;
  std::unordered_map<std::string, int> items_;
  std::vector<std::string> names_;
};

}  // namespace

Simulation SimulateUses(const DropChances& chances, int32_t dropId, uint64_t uses, uint64_t seed) {
  Simulation simulation;
  Roller roller(chances);
  if (roller.Table(dropId) == nullptr) return simulation;
  simulation.found = true;
  simulation.uses = uses;
  DropRandom random(seed);
  std::vector<uint64_t> usesWith;
  std::vector<uint64_t> counts;
  std::vector<double> squares;
  std::vector<uint64_t> thisUse;  // per item: how many this use gave
  std::vector<int> touched;
  std::vector<int32_t> toOpen;
  std::vector<size_t> given;
  for (uint64_t use = 0; use < uses; ++use) {
    // Starts the use afresh, also discarding bags left unopened when the use before was cut.
    toOpen.assign(1, dropId);
    touched.clear();
    uint64_t openings = 0;
    while (!toOpen.empty()) {
      // The first table counts as an opening too. A cut use keeps what it has given so far and is
      // still counted below.
      if (openings++ == Simulation::kMaxOpenings) {
        ++simulation.cut;
        break;
      }
      const int32_t id = toOpen.back();
      toOpen.pop_back();
      const RolledTable* table = roller.Table(id);
      roller.Roll(*table, random, given);
      for (size_t place : given) {
        const RolledEntry& entry = table->entries[place];
        const size_t item = static_cast<size_t>(entry.item);
        // Item ids appear as tables are first read, so the four vectors grow together on demand.
        if (item >= thisUse.size()) {
          thisUse.resize(item + 1, 0);
          usesWith.resize(item + 1, 0);
          counts.resize(item + 1, 0);
          squares.resize(item + 1, 0);
        }
        // `touched` names each item once per use, so that only those counters need adding up and
        // resetting afterwards.
        if (thisUse[item]++ == 0) touched.push_back(entry.item);
        if (entry.opens != 0) toOpen.push_back(entry.opens);
      }
    }
    if (touched.empty()) ++simulation.nothing;
    for (int item : touched) {
      const size_t i = static_cast<size_t>(item);
      ++usesWith[i];
      counts[i] += thisUse[i];
      // The squares let the spread be worked out along with the mean: uses giving 2 and 3 add 5 to
      // the count and 13 here.
      squares[i] += static_cast<double>(thisUse[i]) * static_cast<double>(thisUse[i]);
      thisUse[i] = 0;
    }
  }
  for (size_t i = 0; i < usesWith.size(); ++i) {
    if (usesWith[i] == 0) continue;
    simulation.items.push_back({roller.Names()[i], usesWith[i], counts[i], squares[i]});
  }
  // Names are unique here, so the tie-break leaves no equal elements and the order is fixed
  // without a stable sort.
  std::sort(simulation.items.begin(), simulation.items.end(), [](const SimulatedItem& a, const SimulatedItem& b) {
    return a.uses != b.uses ? a.uses > b.uses : a.item < b.item;
  });
  return simulation;
}

}  // namespace tavrel
