#pragma once
// The in-memory store: thirteen containers of process lifetime. Readers fill them, views read them,
// and the load command empties them before every load.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/records.h"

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

// Empties every container, in the load command's fixed order. Vectors keep their capacity.
void ClearAllContainers();
