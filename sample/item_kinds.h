#pragma once
// The kinds of item the generator makes: the `type` value the game writes for each, the words
// their names end in, and the group that decides which keys an item of the kind carries.
#include <cstddef>
#include <span>

namespace sample {

enum ItemGroup : unsigned {
  kWeaponGroup = 1,
  kArmourGroup = 2,
  kHorseGroup = 4,
  kJewelGroup = 8,
  kGoodsGroup = 16,
  kBagGroup = 32,
  kEveryGroup = 63,
};

struct ItemKind {
  const char* label;                      // for reading this table only
  const char* typeValue;                  // the usual `type` value
  const char* variantType;                // a rarer spelling of the same kind, or nullptr
  std::span<const char* const> endings;   // the last word of a name of this kind
  ItemGroup group;
  unsigned weight;                        // how often the kind occurs, relative to the others
};

std::span<const ItemKind> ItemKinds();

// Index of the lucky-bag kind in ItemKinds().
size_t LuckyBagKind();

}  // namespace sample
