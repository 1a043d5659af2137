#include "views/character_detail.h"

#include <set>

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/store_lookup.h"

using tavrel::GbkText;

namespace {

void AppendFieldRows(DetailRows& rows, const PlayerStruct& character) {
  for (const auto& [key, value] : character.fields) {
    if (IsHiddenCharacterField(key)) continue;
    rows.emplace_back(CharacterFieldLabel(key), FormatCharacterValue(key, value));
  }
}

// The character's number from the role header: looked up by its name, and, when the header
// does not know the name, by the symbol its `name` field holds.
const int32_t* FindRoleNumber(const PlayerStruct& character) {
  auto it = g_roleIds.find(character.name);
  if (it == g_roleIds.end()) {
    if (const std::string* symbol = FindFirstField(character, "name")) {
      it = g_roleIds.find(tavrel::ToSimplifiedGbk(*symbol));
    }
  }
  return it == g_roleIds.end() ? nullptr : &it->second;
}

void AppendPlaceRows(DetailRows& rows, const std::set<int32_t>& maps) {
  const std::string& unknownCity = GbkText("未知 配置有误");
  for (int32_t map : maps) {
    auto city = g_cityNames.find(map);
    rows.emplace_back(std::to_string(map), city != g_cityNames.end() ? city->second : unknownCity);
  }
}

// Monster placements first, then army placements; a map named by both appears twice.
void AppendPlacesOfAppearance(DetailRows& rows, const PlayerStruct& character) {
  rows.emplace_back(" ", " ");
  rows.emplace_back(GbkText("出现地点:"), " ");
  if (const int32_t* number = FindRoleNumber(character); number != nullptr && *number >= 1) {
    if (auto maps = g_monsterMaps.find(*number); maps != g_monsterMaps.end()) AppendPlaceRows(rows, maps->second);
  }
  if (auto maps = g_armyMaps.find(character.name); maps != g_armyMaps.end()) AppendPlaceRows(rows, maps->second);
}

}  // namespace

CharacterDetail DescribeCharacter(const PlayerStruct& character) {
  CharacterDetail detail;
  AppendFieldRows(detail.rows, character);
  AppendPlacesOfAppearance(detail.rows, character);

  detail.status = "player = " + character.name + ", player_line = " + std::to_string(character.line);
  const std::string* drop = FindFirstField(character, "drop");
  detail.dropTable = drop != nullptr ? FindDropTable(ReadDecimal(*drop)) : nullptr;
  if (detail.dropTable != nullptr) {
    detail.status += ", drop = " + std::to_string(detail.dropTable->id) +
                     ", dropitem_line = " + std::to_string(detail.dropTable->line);
  }
  return detail;
}
