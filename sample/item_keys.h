#pragma once
// The keys an [item] block of the item files carries, in the order the game writes them: which
// groups of item carry each key, how often, and how its value is made.
#include <cstdint>
#include <span>

namespace sample {

enum class ItemValue {
  Code,
  Symbol,    // the item's internal symbol
  Type,
  Number,    // from low to high
  Price,
  SellPrice,
  Jobs,
  Sex,
  SkillAttribute,
  Effect,
  LuckyBagDrop,  // use_magic_id
  Help,
};

struct ItemKey {
  const char* key;
  unsigned groups;   // ItemGroup bits
  unsigned percent;  // how often an item of those groups has the key
  ItemValue value;
  int32_t low = 0;
  int32_t high = 0;
};

std::span<const ItemKey> ItemKeys();

}  // namespace sample
