/*
 * Finds the maps a character appears on by joining the store's lookup tables. Monster placements
 * are reached through the character's number, army placements directly through its name, so one
 * can be found without the other. Both groups go through the same helper, which turns map numbers
 * into rows.
 */
#include "views/character_places.h"

#include <set>

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"
#include "views/value_words.h"

namespace tavrel {

namespace {

// The character's number from the role header: looked up by its name, and, when the header
// does not know the name, by the symbol its `name` field holds.
const int32_t* FindRoleNumber(const StoreData& store, const PlayerStruct& character) {
  // The result points into the store's own table, so it is valid only while that entry exists;
  // null means neither lookup matched.
  auto it = store.roleIds.find(character.name);
  if (it == store.roleIds.end()) {
    if (const std::optional<std::string_view> symbol = FindFirstField(character, "name"))
      it = store.roleIds.find(tavrel::ToSimplifiedGbk(*symbol));
  }
  return it == store.roleIds.end() ? nullptr : &it->second;
}

// The set yields its maps in ascending order and without repeats, so duplicates arise only between
// the two groups.
void AppendPlaces(const StoreData& store, std::vector<PlaceRow>& rows, const std::set<int32_t>& maps) {
  static const std::string& unknownCity = tavrel::GbkText("未知 配置有误");
  for (int32_t map : maps) {
    auto city = store.cityNames.find(map);
    if (city == store.cityNames.end()) {
      // An unnamed map still gets a row; its empty symbol tells callers that the name is only a
      // placeholder.
      rows.push_back(PlaceRow{map, unknownCity, {}});
      continue;
    }
    rows.push_back(PlaceRow{map, std::string(WithoutSymbolPrefix(city->second, kCityPrefix)), city->second});
  }
}

}  // namespace

std::vector<PlaceRow> CharacterPlaces(const StoreData& store, const PlayerStruct& character) {
  std::vector<PlaceRow> rows;
  // A number below 1 counts as no number: the monster lookup is skipped, but the army lookup below
  // still runs.
  if (const int32_t* number = FindRoleNumber(store, character); number != nullptr && *number >= 1) {
    if (auto maps = store.monsterMaps.find(*number); maps != store.monsterMaps.end()) {
      AppendPlaces(store, rows, maps->second);
    }
  }
  if (auto maps = store.armyMaps.find(character.name); maps != store.armyMaps.end()) {
    AppendPlaces(store, rows, maps->second);
  }
  return rows;
}

}  // namespace tavrel
