#include "views/store_lookup.h"

#include <iterator>

#include "store/store.h"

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

int DropTablePosition(std::map<int32_t, DropTable>::const_iterator table) {
  return static_cast<int>(std::distance(g_dropTables.cbegin(), table));
}

bool GetSelectedText(const CListBox& list, std::string& text) {
  return list.GetText(list.GetCurSel(), text) != LB_ERR;
}
