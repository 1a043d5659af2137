/*
 * Finds records in a loaded store by name, by id or by the address of a name. Name searches over
 * the record vectors go from the front, so the first of several equal names wins; items and drop
 * tables have maps. The pointers returned lead into the store and last only as long as its records
 * stay put.
 */
#include "views/store_lookup.h"

#include <functional>
#include <iterator>
#include <vector>

#include "store/store.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"

namespace tavrel {

// `position` is written only on a match, so the caller's value survives a miss.
const PlayerStruct* FindFirstCharacter(const StoreData& store, std::string_view name, size_t* position) {
  for (size_t i = 0; i < store.players.size(); ++i) {
    if (store.players[i].name == name) {
      if (position != nullptr) *position = i;
      return &store.players[i];
    }
  }
  return nullptr;
}

const ItemStruct* FindFirstLuckyBag(const StoreData& store, std::string_view name) {
  for (const ItemStruct& bag : store.luckyBags) {
    if (bag.name == name) return &bag;
  }
  return nullptr;
}

const ItemStruct* FindItem(const StoreData& store, const std::string& name) {
  auto item = store.itemsByName.find(name);
  return item == store.itemsByName.end() ? nullptr : &store.items[item->second];
}

namespace {

// The records lie in one block in order, so their name members' addresses ascend: a binary search
// over the positions, comparing addresses with std::less (a total order on pointers).
template <typename Record>
std::optional<size_t> PositionOf(const std::vector<Record>& records, const std::string* name) {
  // Text is not compared: an equal string stored elsewhere gives nullopt. For the name of record 1
  // of 3, middle 1 sets high to 1, middle 0 sets low to 1, and the address check confirms 1.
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

std::optional<size_t> CharacterPositionOf(const StoreData& store, const std::string* name) {
  return PositionOf(store.players, name);
}
std::optional<size_t> ItemPositionOf(const StoreData& store, const std::string* name) {
  return PositionOf(store.items, name);
}

const ItemStruct* FindItemAsDropped(const StoreData& store, const std::string& name) {
  if (const ItemStruct* exact = FindItem(store, name)) return exact;
  // Of one length, a name holding the lowered name (ASCII letters in any case) is that name.
  const std::string lowered = LowerAsciiGbk(name);
  // Reached only when the exact name is unknown; the items are read in turn, so the first match in
  // store order is returned.
  for (const ItemStruct& item : store.items) {
    if (item.name.size() == lowered.size() && ContainsWholeCharactersIgnoringAsciiCase(item.name, lowered))
      return &item;
  }
  return nullptr;
}

std::optional<int32_t> CharacterDropId(const PlayerStruct& character) {
  const std::optional<std::string_view> drop = FindFirstField(character, "drop");
  return drop ? std::optional<int32_t>(ReadDecimal(*drop)) : std::nullopt;
}

const DropTable* FindDropTable(const StoreData& store, int32_t id) {
  auto table = store.dropTables.find(id);
  return table == store.dropTables.end() ? nullptr : &table->second;
}

// Counts in the map's own order; an id absent from the store gives the number of tables.
int DropTablePosition(const StoreData& store, const DropTable& table) {
  return static_cast<int>(std::distance(store.dropTables.begin(), store.dropTables.find(table.id)));
}

}  // namespace tavrel
