#pragma once
// What the main window shows for a character, an item, a drop table or a lucky bag, made once:
// which record a selection means and everything its detail shows. The window's handlers fill their
// controls from these values and tavrel-cli prints them, so neither decides anything of its own.
// Every text GBK; the pointers point into the store looked in.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "store/records.h"
#include "store/store.h"
#include "views/detail_rows.h"
#include "views/item_detail.h"

namespace tavrel {

// The two lists a character is chosen from, whose messages differ when it is not found: the
// character list (IDC_CHARACTER_LIST) and the list of the characters that drop an item or were
// found by the search (IDC_DROP_CHARACTER_LIST).
enum class CharacterList { Characters, Droppers };

// A drop table as its view shows it.
struct DropTableLookup {
  const DropTable* table = nullptr;  // null: no table of that id was read
  int position = -1;                 // the table's entry in the drop table id list
  DetailRows rows;                   // its items and probabilities (IDC_DROP_INFO)
};

struct CharacterLookup {
  const PlayerStruct* character = nullptr;  // null: not found, and `message` says so
  size_t position = 0;                      // the record's position in `store.players`
  DetailRows rows;                          // its fields and places (IDC_BASIC_INFO)
  DetailFields fields;                      // the same rows with their keys and values before words
  DropTableLookup dropTable;                // the drop table its `drop` field names, if read
  std::string status;                       // the status line (IDC_STATUS_GROUP)
  std::string message;                      // the message box's text when not found; else empty
};

struct ItemLookup {
  const ItemStruct* item = nullptr;  // null: no item file has the name
  DetailRows rows;                   // its fields (IDC_BASIC_INFO); empty without an item
  DetailFields fields;
  // Who gives the name: the characters (IDC_DROP_CHARACTER_LIST) and the lucky bags
  // (IDC_LUCKY_BAG_LIST) whose drop tables list it, whether or not an item has the name.
  ItemSources sources;
  // The status line when no item has the name (a drop table's unknown item); empty otherwise,
  // the status line then staying as it was.
  std::string status;
};

struct LuckyBagLookup {
  DropTableLookup dropTable;  // the table the first bag of the name opens into; no table: none
  std::string message;        // the message box's text for when its table cannot be shown
};

// The character an entry of `list` that reads `name` means: the record at `position` (the one the
// entry stands for: its place in the character list, or the record it keeps) when that record
// has the name, otherwise the first character of the name; nullopt: the first of the name.
CharacterLookup LookUpCharacter(const StoreData& store, const std::string& name, std::optional<size_t> position,
                                CharacterList list);

// The item an entry that reads `name` means: the record at `kept` in `store.items` (the one the
// entry keeps) when it has the name, otherwise the item a drop table's row of that name stands
// for (FindItemAsDropped); and who gives the name.
ItemLookup LookUpItem(const StoreData& store, const std::string& name, std::optional<size_t> kept = std::nullopt);

DropTableLookup LookUpDropTable(const StoreData& store, int32_t id);

// The drop table the first lucky bag named `name` opens into.
LuckyBagLookup LookUpLuckyBag(const StoreData& store, const std::string& name);

}  // namespace tavrel
