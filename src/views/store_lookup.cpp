#include "views/store_lookup.h"

#include <iterator>

#include "store/store.h"

namespace tavrel {

const PlayerStruct* FindFirstCharacter(std::string_view name, size_t* position) {
  for (size_t i = 0; i < g_players.size(); ++i) {
    if (g_players[i].name == name) {
      if (position != nullptr) *position = i;
      return &g_players[i];
    }
  }
  return nullptr;
}

const ItemStruct* FindFirstLuckyBag(std::string_view name) {
  for (const ItemStruct& bag : g_luckyBags) {
    if (bag.name == name) return &bag;
  }
  return nullptr;
}

const ItemStruct* FindItem(const std::string& name) {
  auto item = g_itemsByName.find(name);
  return item == g_itemsByName.end() ? nullptr : &g_items[item->second];
}

const DropTable* FindDropTable(int32_t id) {
  auto table = g_dropTables.find(id);
  return table == g_dropTables.end() ? nullptr : &table->second;
}

int DropTablePosition(const DropTable& table) {
  return static_cast<int>(std::distance(g_dropTables.begin(), g_dropTables.find(table.id)));
}

}  // namespace tavrel
