/*
 * Turns a selection into one value holding what its detail view shows. A character or item is
 * taken by position when the record there bears the name, and through a name search otherwise.
 * Drop tables reached by id, character or lucky bag all pass through TableLookup, so a missing one
 * looks the same in each result.
 */
#include "views/lookups.h"

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/character_detail.h"
#include "views/drop_table_detail.h"
#include "views/lookup_messages.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

DropTableLookup TableLookup(const StoreData& store, const DropTable* table) {
  DropTableLookup lookup;
  // A null table leaves the defaults (null, -1, no rows), so callers pass on a failed search
  // unchecked.
  if (table == nullptr) return lookup;
  lookup.table = table;
  lookup.position = DropTablePosition(store, *table);
  lookup.rows = DropTableRows(*table);
  return lookup;
}

}  // namespace

CharacterLookup LookUpCharacter(const StoreData& store, const std::string& name, std::optional<size_t> position,
                                CharacterList list) {
  CharacterLookup lookup;
  // The bounds test must precede the indexing: with 3 players, position 3 goes to the name search.
  // The name test rejects a position that now belongs to another record.
  if (position && *position < store.players.size() && store.players[*position].name == name) {
    lookup.position = *position;
    lookup.character = &store.players[*position];
  } else {
    lookup.character = FindFirstCharacter(store, name, &lookup.position);
  }
  if (lookup.character == nullptr) {
    const char* message = list == CharacterList::Characters ? kCharacterNotFoundMessage : kDropCharacterNotFoundMessage;
    lookup.message = FillPlaceholder(GbkText(message), name);
    // Leaving here keeps the null pointer from being dereferenced below.
    return lookup;
  }
  CharacterDetail detail = DescribeCharacter(store, *lookup.character);
  lookup.rows = std::move(detail.rows);
  lookup.fields = std::move(detail.fields);
  lookup.dropTable = TableLookup(store, detail.dropTable);
  lookup.status = std::move(detail.status);
  return lookup;
}

ItemLookup LookUpItem(const StoreData& store, const std::string& name, std::optional<size_t> kept) {
  ItemLookup lookup;
  if (kept && *kept < store.items.size() && store.items[*kept].name == name) {
    lookup.item = &store.items[*kept];
  } else {
    lookup.item = FindItemAsDropped(store, name);
  }
  if (lookup.item != nullptr) {
    // ShownRows works from the fields, so they are filled first.
    lookup.fields = ItemDetailFields(*lookup.item);
    lookup.rows = ShownRows(lookup.fields);
  } else {
    // A name no item has (a typo in a drop table): no other item's fields beside its droppers.
    lookup.status = FillPlaceholder(GbkText(kUnknownItemStatus), name);
  }
  // Who gives the item is looked up by the name itself, whether or not an item of that name was
  // read.
  lookup.sources = FindItemSources(store, name);
  return lookup;
}

DropTableLookup LookUpDropTable(const StoreData& store, int32_t id) {
  return TableLookup(store, FindDropTable(store, id));
}

LuckyBagLookup LookUpLuckyBag(const StoreData& store, const std::string& name) {
  LuckyBagLookup lookup;
  lookup.dropTable = TableLookup(store, LuckyBagDropTable(store, name));
  // Filled even when a table was found: callers must test dropTable.table, not whether the message
  // is empty.
  lookup.message = FillPlaceholder(GbkText(kNoLuckyBagDropMessage), name);
  return lookup;
}

}  // namespace tavrel
