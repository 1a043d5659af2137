#pragma once
// Uses of a drop table rolled the way the rule reads it, with a seeded generator of our own (the
// same numbers on every machine): what the computed chances are held against.
#include <cstdint>
#include <string>
#include <vector>

#include "views/drop_chances.h"

namespace tavrel {

// A generator of 64-bit numbers (SplitMix64), and whole numbers below a bound without bias.
class DropRandom {
 public:
  explicit DropRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  uint64_t Below(uint64_t bound);  // bound >= 1

 private:
  uint64_t state_;
};

struct SimulatedItem {
  std::string item;         // GBK, as the drop tables name it
  uint64_t uses = 0;        // the uses that gave at least one
  uint64_t count = 0;       // how many it gave in all
  double countSquares = 0;  // the sum over uses of the number given, squared (for the spread)
};

struct Simulation {
  bool found = false;  // the table exists
  uint64_t uses = 0;
  uint64_t nothing = 0;              // the uses that gave nothing at all
  uint64_t cut = 0;                  // the uses stopped at kMaxOpenings openings
  std::vector<SimulatedItem> items;  // by descending `uses`, ties by name
  static constexpr uint64_t kMaxOpenings = 100000;
};

// `uses` uses of the table `dropId`: each rolls the table, and every bag obtained is opened in
// turn (at most kMaxOpenings openings per use).
Simulation SimulateUses(const DropChances& chances, int32_t dropId, uint64_t uses, uint64_t seed);

}  // namespace tavrel
