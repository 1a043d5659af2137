/*
 * Builds the detail of one character from its record and the loaded store. The fields come first,
 * then the places of appearance, all gathered in one list from which the display rows are derived.
 * The status line and the drop table are filled in last, from the record itself.
 */
#include "views/character_detail.h"

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/character_places.h"
#include "views/store_lookup.h"
#include "views/stored_text.h"

namespace tavrel {

namespace {

// Values stored as read are converted first, then put into words.
void AppendFieldRows(const StoreData& store, DetailFields& rows, const PlayerStruct& character) {
  for (const auto& [key, value] : character.fields) {
    if (IsHiddenCharacterField(key)) continue;
    // The converted value is kept beside its wording, so `shown` has to be made before `text` is
    // moved into the row.
    std::string text = CharacterValueText(key, value, store.officeNames);
    std::string shown = FormatCharacterValue(key, text);
    rows.push_back({ToSimplifiedGbk(key), CharacterFieldLabel(key), std::move(shown), std::move(text)});
  }
}

// Monster placements first, then army placements; a map named by both appears twice.
void AppendPlacesOfAppearance(const StoreData& store, DetailFields& rows, const PlayerStruct& character) {
  // These two heading rows have an empty key, as do the place rows below, since none of them comes
  // from a field of the record.
  rows.push_back({{}, " ", " ", " "});
  rows.push_back({{}, GbkText("出现地点:"), " ", " "});
  for (PlaceRow& place : CharacterPlaces(store, character)) {
    // Without a symbol the name is copied, not moved, because the next line still needs it for the
    // shown column.
    std::string raw = place.symbol.empty() ? place.name : std::move(place.symbol);
    rows.push_back({{}, std::to_string(place.map), std::move(place.name), std::move(raw)});
  }
}

}  // namespace

CharacterDetail DescribeCharacter(const StoreData& store, const PlayerStruct& character) {
  CharacterDetail detail;
  AppendFieldRows(store, detail.fields, character);
  AppendPlacesOfAppearance(store, detail.fields, character);
  // Derived only after both appends, otherwise the places would be absent from the rows.
  detail.rows = ShownRows(detail.fields);

  detail.status = "player = " + character.name + ", player_line = " + std::to_string(character.line);
  const std::optional<int32_t> drop = CharacterDropId(character);
  // The table stays null both when the record yields no drop id and when the store has no table of
  // that id; the status then ends after the line number.
  detail.dropTable = drop ? FindDropTable(store, *drop) : nullptr;
  if (detail.dropTable != nullptr) {
    detail.status += ", drop = " + std::to_string(detail.dropTable->id) +
                     ", dropitem_line = " + std::to_string(detail.dropTable->line);
  }
  return detail;
}

}  // namespace tavrel
