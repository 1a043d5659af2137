#pragma once
// The process's current store: the data set the window shows and its load command fills. The
// thirteen containers keep their own names here (g_players, g_dropTables, ...), as references
// into it, for the window's code that speaks of them; everything else takes a StoreData.
#include "store/store.h"

namespace tavrel {

StoreData& CurrentStore();

extern std::map<int32_t, DropTable>& g_dropTables;
extern std::map<std::string, std::set<int32_t>>& g_itemDropIds;
extern std::vector<PlayerStruct>& g_players;
extern std::map<int32_t, std::set<std::string>>& g_dropOwners;
extern std::vector<ItemStruct>& g_luckyBags;
extern std::map<int32_t, std::set<std::string>>& g_luckyBagsByDrop;
extern std::vector<ItemStruct>& g_items;
extern std::map<std::string, size_t>& g_itemsByName;
extern std::map<std::string, std::string>& g_officeNames;
extern std::unordered_map<std::string, int32_t>& g_roleIds;
extern std::unordered_map<int32_t, std::string>& g_cityNames;
extern std::unordered_map<int32_t, std::set<int32_t>>& g_monsterMaps;
extern std::unordered_map<std::string, std::set<int32_t>>& g_armyMaps;
extern LoadFacts& g_loadFacts;

}  // namespace tavrel
