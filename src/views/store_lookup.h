#pragma once
// Look-ups in the store shared by the views. Names are compared whole, byte for byte, and the
// first record in container order wins.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/records.h"

namespace tavrel {

// The first character named `name`, and its position in g_players; null when there is none.
const PlayerStruct* FindFirstCharacter(std::string_view name, size_t* position = nullptr);

// The first lucky bag named `name`; null when there is none.
const ItemStruct* FindFirstLuckyBag(std::string_view name);

// The item filed under exactly `name` in g_itemsByName: g_items' own record of the first item of
// that name; null when there is none.
const ItemStruct* FindItem(const std::string& name);

// The drop table of `id`; null when there is none.
const DropTable* FindDropTable(int32_t id);

// The value of the first field whose key is exactly `key`; null when there is none. Inline: the
// item filter runs it over every item, and with a literal key it compiles to a few compares.
inline std::optional<std::string_view> FindFirstField(const PlayerStruct& record, std::string_view key) {
  for (const auto& [fieldKey, value] : record.fields) {
    if (fieldKey == key) return value;
  }
  return std::nullopt;
}

// The table's position in g_dropTables, which is also its entry's position in the id list.
int DropTablePosition(const DropTable& table);

}  // namespace tavrel
