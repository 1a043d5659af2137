#include "views/character_detail.h"

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/character_places.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

void AppendFieldRows(DetailRows& rows, const PlayerStruct& character) {
  for (const auto& [key, value] : character.fields) {
    if (IsHiddenCharacterField(key)) continue;
    rows.emplace_back(CharacterFieldLabel(key), FormatCharacterValue(key, value));
  }
}

// Monster placements first, then army placements; a map named by both appears twice.
void AppendPlacesOfAppearance(DetailRows& rows, const PlayerStruct& character) {
  rows.emplace_back(" ", " ");
  rows.emplace_back(GbkText("出现地点:"), " ");
  for (const PlaceRow& place : CharacterPlaces(character)) rows.emplace_back(std::to_string(place.map), place.name);
}

}  // namespace

CharacterDetail DescribeCharacter(const PlayerStruct& character) {
  CharacterDetail detail;
  AppendFieldRows(detail.rows, character);
  AppendPlacesOfAppearance(detail.rows, character);

  detail.status = "player = " + character.name + ", player_line = " + std::to_string(character.line);
  const std::optional<std::string_view> drop = FindFirstField(character, "drop");
  detail.dropTable = drop ? FindDropTable(ReadDecimal(*drop)) : nullptr;
  if (detail.dropTable != nullptr) {
    detail.status += ", drop = " + std::to_string(detail.dropTable->id) +
                     ", dropitem_line = " + std::to_string(detail.dropTable->line);
  }
  return detail;
}

}  // namespace tavrel
