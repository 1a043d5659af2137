#pragma once
// Look-ups in the store shared by the views. Names are compared whole, byte for byte, and the
// first record in container order wins.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "store/records.h"

// The first character named `name`, and its position in g_players; null when there is none.
const PlayerStruct* FindFirstCharacter(std::string_view name, size_t* position = nullptr);

// The first lucky bag named `name`; null when there is none.
const ItemStruct* FindFirstLuckyBag(std::string_view name);

// The value of the first field whose key is exactly `key`; null when there is none. Inline: the
// item filter runs it over every item, and with a literal key it compiles to a few compares.
inline const std::string* FindFirstField(const PlayerStruct& record, std::string_view key) {
  for (const auto& [fieldKey, value] : record.fields) {
    if (fieldKey == key) return &value;
  }
  return nullptr;
}

// The table's position in g_dropTables, which is also its entry's position in list 1000.
int DropTablePosition(std::map<int32_t, DropTable>::const_iterator table);

// The text of the selected entry of `list`; false when nothing is selected.
bool GetSelectedText(const CListBox& list, std::string& text);
