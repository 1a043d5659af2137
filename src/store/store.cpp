/*
 * Holds the process's one shared data set and empties a data set for the next load. CurrentStore()
 * and the g_ references lead into the same object, so a change made through one is seen through
 * the other.
 */
#include "store/store.h"

#include "store/current_store.h"

namespace tavrel {

void StoreData::Clear() {
  dropTables.clear();
  players.clear();
  itemDropIds.clear();
  dropOwners.clear();
  luckyBags.clear();
  officeNames.clear();
  luckyBagsByDrop.clear();
  roleIds.clear();
  cityNames.clear();
  monsterMaps.clear();
  armyMaps.clear();
  items.clear();
  // Holds positions into `items`, so the two are emptied together; a position left behind would
  // point past the end or at another record.
  itemsByName.clear();
  facts.clear();
}

namespace {
StoreData g_store;
}  // namespace

StoreData& CurrentStore() { return g_store; }

// These bind once, for good: showing another data set means assigning into CurrentStore(), which
// every name here then sees.
std::map<int32_t, DropTable>& g_dropTables = g_store.dropTables;
std::map<std::string, std::set<int32_t>>& g_itemDropIds = g_store.itemDropIds;
std::vector<PlayerStruct>& g_players = g_store.players;
std::map<int32_t, std::set<std::string>>& g_dropOwners = g_store.dropOwners;
std::vector<ItemStruct>& g_luckyBags = g_store.luckyBags;
std::map<int32_t, std::set<std::string>>& g_luckyBagsByDrop = g_store.luckyBagsByDrop;
std::vector<ItemStruct>& g_items = g_store.items;
std::map<std::string, size_t>& g_itemsByName = g_store.itemsByName;
std::map<std::string, std::string>& g_officeNames = g_store.officeNames;
std::unordered_map<std::string, int32_t>& g_roleIds = g_store.roleIds;
std::unordered_map<int32_t, std::string>& g_cityNames = g_store.cityNames;
std::unordered_map<int32_t, std::set<int32_t>>& g_monsterMaps = g_store.monsterMaps;
std::unordered_map<std::string, std::set<int32_t>>& g_armyMaps = g_store.armyMaps;
LoadFacts& g_loadFacts = g_store.facts;

}  // namespace tavrel
