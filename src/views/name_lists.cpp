#include "views/name_lists.h"

#include <optional>

#include "store/store.h"
#include "views/gbk_search.h"
#include "views/item_type_filter.h"
#include "views/store_lookup.h"

namespace tavrel {

std::vector<std::string> NameTexts(const NameList& names) {
  std::vector<std::string> texts;
  texts.reserve(names.size());
  for (const std::string* name : names) texts.push_back(*name);
  return texts;
}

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
  NameList matching;
  for (const ItemStruct& item : g_items) {
    const std::optional<std::string_view> type = FindFirstField(item, "type");
    if (type && MatchesItemTypeFilter(choice, *type)) matching.push_back(&item.name);
  }
  return matching;
}

}  // namespace tavrel
