#pragma once
// The in-memory store: thirteen containers of process lifetime. Readers fill them, views read them,
// and the load command empties them before every load.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/load_facts.h"
#include "store/records.h"

namespace tavrel {

extern std::map<int32_t, DropTable> g_dropTables;
extern std::map<std::string, std::set<int32_t>> g_itemDropIds;
extern std::vector<PlayerStruct> g_players;
extern std::map<int32_t, std::set<std::string>> g_dropOwners;
extern std::vector<ItemStruct> g_luckyBags;
extern std::map<int32_t, std::set<std::string>> g_luckyBagsByDrop;
extern std::vector<ItemStruct> g_items;
// The position in g_items of the first item of each name: the views show g_items' own record.
extern std::map<std::string, size_t> g_itemsByName;
extern std::map<std::string, std::string> g_officeNames;
extern std::unordered_map<std::string, int32_t> g_roleIds;
extern std::unordered_map<int32_t, std::string> g_cityNames;
extern std::unordered_map<int32_t, std::set<int32_t>> g_monsterMaps;
extern std::unordered_map<std::string, std::set<int32_t>> g_armyMaps;

// What the load saw that the containers do not keep (the data check reads it).
extern LoadFacts g_loadFacts;

// Empties every container, in the load command's fixed order. Vectors keep their capacity.
void ClearAllContainers();

// One loaded data set: the thirteen containers as one value, so that a process can keep a data
// set aside while it loads another (to compare two versions of the data).
struct StoreData {
  std::map<int32_t, DropTable> dropTables;
  std::map<std::string, std::set<int32_t>> itemDropIds;
  std::vector<PlayerStruct> players;
  std::map<int32_t, std::set<std::string>> dropOwners;
  std::vector<ItemStruct> luckyBags;
  std::map<int32_t, std::set<std::string>> luckyBagsByDrop;
  std::vector<ItemStruct> items;
  std::map<std::string, size_t> itemsByName;
  std::map<std::string, std::string> officeNames;
  std::unordered_map<std::string, int32_t> roleIds;
  std::unordered_map<int32_t, std::string> cityNames;
  std::unordered_map<int32_t, std::set<int32_t>> monsterMaps;
  std::unordered_map<std::string, std::set<int32_t>> armyMaps;
  LoadFacts facts;  // g_loadFacts, which goes with them

  bool operator==(const StoreData&) const = default;
};

// Moves every container out of the store into the value returned; the store is left empty.
StoreData TakeStore();
// Moves `data` into the store in place of what it held (which is dropped); `data` is left empty.
void PutStore(StoreData&& data);

}  // namespace tavrel
