#include "store/store.h"

std::map<int32_t, DropTable> g_dropTables;
std::map<std::string, std::set<int32_t>> g_itemDropIds;
std::vector<PlayerStruct> g_players;
std::map<int32_t, std::set<std::string>> g_dropOwners;
std::vector<ItemStruct> g_luckyBags;
std::map<int32_t, std::set<std::string>> g_luckyBagsByDrop;
std::vector<ItemStruct> g_items;
std::map<std::string, size_t> g_itemsByName;
std::map<std::string, std::string> g_officeNames;
std::unordered_map<std::string, int32_t> g_roleIds;
std::unordered_map<int32_t, std::string> g_cityNames;
std::unordered_map<int32_t, std::set<int32_t>> g_monsterMaps;
std::unordered_map<std::string, std::set<int32_t>> g_armyMaps;

void ClearAllContainers() {
  g_dropTables.clear();
  g_players.clear();
  g_itemDropIds.clear();
  g_dropOwners.clear();
  g_luckyBags.clear();
  g_officeNames.clear();
  g_luckyBagsByDrop.clear();
  g_roleIds.clear();
  g_cityNames.clear();
  g_monsterMaps.clear();
  g_armyMaps.clear();
  g_items.clear();
  g_itemsByName.clear();
}
