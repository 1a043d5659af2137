#pragma once
// What the data check adds under a declared drop rule, in players' terms: a one/N table whose
// numbers add up to more than N (which entries get less than written, and how much), a table that
// gives nothing at least half the time, a lucky bag that can only give itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "views/drop_chances.h"

namespace tavrel {

enum class DropRuleFindingKind {
  SumOverN,       // "sum_over_n"
  MostlyNothing,  // "mostly_nothing"
  BagOnlyItself,  // "bag_only_itself"
};
inline constexpr size_t kDropRuleFindingKindCount = 3;

std::string_view DropRuleFindingKindName(DropRuleFindingKind kind);
// As a person reads it (GBK): 超过 N 的表, ...
const std::string& DropRuleFindingKindLabel(DropRuleFindingKind kind);

struct DropRuleFinding {
  DropRuleFindingKind kind = DropRuleFindingKind::SumOverN;
  std::string file;  // data/DROPITEM.TXT, data/item.txt or data/item2.txt
  int32_t line = 0;
  std::string subject;  // GBK: the table's id, or the bag
  std::string detail;   // GBK
};

// Over the store `chances` was made for: the tables in id order, then the bags in file order.
std::vector<DropRuleFinding> CheckDropRule(const DropChances& chances);

}  // namespace tavrel
