#pragma once
// Look-ups in the store shared by the views. Names are compared whole, byte for byte, and the
// first record in container order wins.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/records.h"
#include "store/store.h"

namespace tavrel {

// The first character named `name`, and its position in `store.players`; null when there is none.
const PlayerStruct* FindFirstCharacter(const StoreData& store, std::string_view name, size_t* position = nullptr);

// The first lucky bag named `name`; null when there is none.
const ItemStruct* FindFirstLuckyBag(const StoreData& store, std::string_view name);

// The item filed under exactly `name` in `store.itemsByName`: the store's own record of the first
// item of that name; null when there is none.
const ItemStruct* FindItem(const StoreData& store, const std::string& name);

// The item a drop table's row names: the item named exactly `name`, else the first item in
// `store.items` whose name with its ASCII capitals lowered is `name` (drop tables store names
// lowered, so a row `hp回复丹` stands for the item `HP回复丹`); null when no item has the name.
const ItemStruct* FindItemAsDropped(const StoreData& store, const std::string& name);

// The position in `store.players` (`store.items`) of the record whose `name` member `name` is, as
// the name lists point at them; nullopt for a name that is not such a record's (a drop owner's
// name, say).
std::optional<size_t> CharacterPositionOf(const StoreData& store, const std::string* name);
std::optional<size_t> ItemPositionOf(const StoreData& store, const std::string* name);

// The id of the drop table a character's detail shows: its first `drop` field, read as a number;
// nullopt without one.
std::optional<int32_t> CharacterDropId(const PlayerStruct& character);

// The drop table of `id`; null when there is none.
const DropTable* FindDropTable(const StoreData& store, int32_t id);

// The value of the first field whose key is exactly `key`; null when there is none. Inline: the
// item filter runs it over every item, and with a literal key it compiles to a few compares.
inline std::optional<std::string_view> FindFirstField(const PlayerStruct& record, std::string_view key) {
  for (const auto& [fieldKey, value] : record.fields) {
    if (fieldKey == key) return value;
  }
  return std::nullopt;
}

// The table's position in `store.dropTables`, which is also its entry's position in the id list.
int DropTablePosition(const StoreData& store, const DropTable& table);

}  // namespace tavrel
