/*
 * Defines the process-wide containers and moves a whole data set between them and a StoreData
 * value. ForEachContainer pairs each container with its member; TakeStore and PutStore run it in
 * opposite directions, moving each one across and then emptying the source. ClearAllContainers
 * keeps its own list, so a new container has to be added there as well as to ForEachContainer and
 * StoreData. No function here takes a lock.
 */
#include "store/store.h"

#include <utility>

namespace tavrel {

std::map<int32_t, DropTable> g_dropTables;
std::map<std::string, std::set<int32_t>> g_itemDropIds;
std::vector<PlayerStruct> g_players;
std::map<int32_t, std::set<std::string>> g_dropOwners;
std::vector<ItemStruct> g_luckyBags;
std::map<int32_t, std::set<std::string>> g_luckyBagsByDrop;
std::vector<ItemStruct> g_items;
// Holds positions in g_items, not pointers, so it has to be cleared and moved together with that
// vector.
std::map<std::string, size_t> g_itemsByName;
std::map<std::string, std::string> g_officeNames;
std::unordered_map<std::string, int32_t> g_roleIds;
std::unordered_map<int32_t, std::string> g_cityNames;
std::unordered_map<int32_t, std::set<int32_t>> g_monsterMaps;
std::unordered_map<std::string, std::set<int32_t>> g_armyMaps;
LoadFacts g_loadFacts;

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
  // Puts the two first-file sizes back to SIZE_MAX, not 0, so a file that was not read differs
  // from one without records.
  g_loadFacts.clear();
}

namespace {

// Calls `visit(store container, data member)` for each of the thirteen containers.
template <typename Data, typename Visit>
void ForEachContainer(Data& data, Visit visit) {
  visit(g_dropTables, data.dropTables);
  visit(g_itemDropIds, data.itemDropIds);
  visit(g_players, data.players);
  visit(g_dropOwners, data.dropOwners);
  visit(g_luckyBags, data.luckyBags);
  visit(g_luckyBagsByDrop, data.luckyBagsByDrop);
  visit(g_items, data.items);
  visit(g_itemsByName, data.itemsByName);
  visit(g_officeNames, data.officeNames);
  visit(g_roleIds, data.roleIds);
  visit(g_cityNames, data.cityNames);
  visit(g_monsterMaps, data.monsterMaps);
  visit(g_armyMaps, data.armyMaps);
  // Goes along with the containers because its first-file sizes are positions in g_luckyBags and
  // g_items.
  visit(g_loadFacts, data.facts);
}

}  // namespace

StoreData TakeStore() {
  StoreData data;
  ForEachContainer(data, [](auto& container, auto& member) {
    member = std::move(container);
    container.clear();  // a moved-from container is valid but need not be empty
  });
  return data;
}

void PutStore(StoreData&& data) {
  ForEachContainer(data, [](auto& container, auto& member) {
    container = std::move(member);
    member.clear();
  });
}

}  // namespace tavrel
