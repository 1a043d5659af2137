#pragma once
// The plan of one synthetic game world: who and what exists, under which names and numbers. The
// writers turn it into the nine data files; everything that refers across files (drop ids,
// item names, role numbers, map numbers, office numbers) is decided here, so it is consistent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sample {

enum class CharacterKind { Monster, Boss, Officer, Soldier };

struct CharacterPlan {
  std::string name;        // the `code` value
  CharacterKind kind = CharacterKind::Monster;
  std::string roleSymbol;  // the `name` value, a role_ symbol
  int32_t roleNumber = 0;
  bool roleDefined = false;  // data/Players.h defines roleSymbol as roleNumber
  int32_t level = 1;
  int32_t dropId = 0;        // 0: no `drop` line
  int32_t officeNumber = 0;  // officers: an office of data/officer.h; 0: none
};

struct ItemPlan {
  std::string name;  // the `code` value
  size_t kind = 0;   // index into ItemKinds()
  int file = 0;      // 0: data/item.txt, 1: data/item2.txt
  int32_t dropId = 0;  // lucky bags: the table the bag opens into
  bool nested = false;  // one of the bags nested many levels deep (AddNestedBags): always opens
};

struct DropPlan {
  int32_t id = 0;
  std::vector<std::pair<std::string, int32_t>> entries;  // item name, probability
};

struct Definition {
  std::string symbol;  // prefix included
  int32_t number = 0;
};

struct World {
  int scale = 1;
  std::vector<Definition> offices;
  std::vector<Definition> cities;
  std::vector<CharacterPlan> characters;
  std::vector<ItemPlan> items;
  std::vector<DropPlan> drops;

  // Names of the items of one kind, in plan order.
  std::vector<std::string> ItemNamesOfKind(size_t kind) const;
  std::vector<std::string> CharacterNamesOfKind(CharacterKind kind) const;
};

World BuildWorld(int scale);

// Lucky bags nested `levels` deep: the bag of each level holds the next level's bag and a few of
// the world's items (every tenth level also an earlier level's bag, a loop), and about one drop
// table in twenty holds the first bag. The same world and levels always give the same bags.
void AddNestedBags(World& world, int levels);

}  // namespace sample
