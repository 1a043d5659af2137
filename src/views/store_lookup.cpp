#include "views/store_lookup.h"

#include <functional>
#include <iterator>
#include <vector>

#include "store/store.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"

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

namespace {

// The records lie in one block in order, so their name members' addresses ascend: a binary search
// over the positions, comparing addresses with std::less (a total order on pointers).
template <typename Record>
std::optional<size_t> PositionOf(const std::vector<Record>& records, const std::string* name) {
  const std::less<const std::string*> before;
  size_t low = 0;
  size_t high = records.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (before(&records[middle].name, name)) low = middle + 1;
    else high = middle;
  }
  if (low < records.size() && &records[low].name == name) return low;
  return std::nullopt;
}

}  // namespace

std::optional<size_t> CharacterPositionOf(const std::string* name) { return PositionOf(g_players, name); }
std::optional<size_t> ItemPositionOf(const std::string* name) { return PositionOf(g_items, name); }

const ItemStruct* FindItemAsDropped(const std::string& name) {
  if (const ItemStruct* exact = FindItem(name)) return exact;
  // Of one length, a name holding the lowered name (ASCII letters in any case) is that name.
  const std::string lowered = LowerAsciiGbk(name);
  for (const ItemStruct& item : g_items) {
    if (item.name.size() == lowered.size() && ContainsWholeCharactersIgnoringAsciiCase(item.name, lowered))
      return &item;
  }
  return nullptr;
}

std::optional<int32_t> CharacterDropId(const PlayerStruct& character) {
  const std::optional<std::string_view> drop = FindFirstField(character, "drop");
  return drop ? std::optional<int32_t>(ReadDecimal(*drop)) : std::nullopt;
}

const DropTable* FindDropTable(int32_t id) {
  auto table = g_dropTables.find(id);
  return table == g_dropTables.end() ? nullptr : &table->second;
}

int DropTablePosition(const DropTable& table) {
  return static_cast<int>(std::distance(g_dropTables.begin(), g_dropTables.find(table.id)));
}

}  // namespace tavrel
