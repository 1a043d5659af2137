#pragma once
// The in-memory store: one loaded data set as one value. Readers fill it, views read it (as a
// `const StoreData&`), and a load empties it first. A process may hold several (two versions of
// the data, compared); the one the window shows is the current store (store/current_store.h).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/load_facts.h"
#include "store/records.h"

namespace tavrel {

struct StoreData {
  std::map<int32_t, DropTable> dropTables;
  std::map<std::string, std::set<int32_t>> itemDropIds;
  std::vector<PlayerStruct> players;
  std::map<int32_t, std::set<std::string>> dropOwners;
  std::vector<ItemStruct> luckyBags;
  std::map<int32_t, std::set<std::string>> luckyBagsByDrop;
  std::vector<ItemStruct> items;
  // The position in `items` of the first item of each name: the views show `items`' own record.
  std::map<std::string, size_t> itemsByName;
  std::map<std::string, std::string> officeNames;
  std::unordered_map<std::string, int32_t> roleIds;
  std::unordered_map<int32_t, std::string> cityNames;
  std::unordered_map<int32_t, std::set<int32_t>> monsterMaps;
  std::unordered_map<std::string, std::set<int32_t>> armyMaps;
  // What the load saw that the containers do not keep (the data check reads it).
  LoadFacts facts;

  // Empties every container, in the load's fixed order. Vectors keep their capacity.
  void Clear();

  bool operator==(const StoreData&) const = default;
};

}  // namespace tavrel
