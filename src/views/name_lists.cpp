#include "views/name_lists.h"

#include <optional>

#include "store/store.h"
#include "views/gbk_search.h"
#include "views/item_type_filter.h"
#include "views/prefetch.h"
#include "views/store_lookup.h"

namespace {

// The value of each item's first `type` field, none for an item without one, in g_items order.
std::vector<std::optional<std::string_view>> FirstTypeValues() {
  std::vector<std::optional<std::string_view>> types;
  types.reserve(g_items.size());
  for (const ItemStruct& item : g_items) types.push_back(FindFirstField(item, "type"));
  return types;
}

}  // namespace

NameList CharacterNames() {
  NameList names;
  names.reserve(g_players.size());
  for (const PlayerStruct& character : g_players) names.push_back(&character.name);
  return names;
}

std::vector<std::string> DropTableIdTexts() {
  std::vector<std::string> ids;
  ids.reserve(g_dropTables.size());
  for (const auto& [id, table] : g_dropTables) ids.push_back(std::to_string(id));
  return ids;
}

NameList FindCharacterNames(std::string_view fragment) {
  NameList found;
  for (const PlayerStruct& character : g_players) {
    if (ContainsWholeCharacters(character.name, fragment)) found.push_back(&character.name);
  }
  return found;
}

NameList FindItemNames(std::string_view lowerFragment) {
  NameList found;
  for (const ItemStruct& item : g_items) {
    if (ContainsWholeCharactersIgnoringAsciiCase(item.name, lowerFragment)) found.push_back(&item.name);
  }
  return found;
}

NameList FilterItemNames(int choice) {
  // The values are tested with the ones a few items ahead already being fetched: each lies in its
  // item's own block of memory, and waiting for them one by one is what would make the filter slow.
  const std::vector<std::optional<std::string_view>> types = FirstTypeValues();
  constexpr size_t kAhead = 8;
  NameList matching;
  for (size_t i = 0; i < types.size(); ++i) {
    if (i + kAhead < types.size() && types[i + kAhead]) PrefetchForRead(types[i + kAhead]->data());
    if (types[i] && MatchesItemTypeFilter(choice, *types[i])) matching.push_back(&g_items[i].name);
  }
  return matching;
}
