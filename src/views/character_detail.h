#pragma once
// The character detail: what the window shows of one character.
#include <string>

#include "store/records.h"
#include "store/store.h"
#include "views/detail_rows.h"

namespace tavrel {

struct CharacterDetail {
  // The visible fields under their labels, a blank row, the "出现地点:" row and one row per map
  // the character appears on (monster placements first, then army placements).
  DetailRows rows;
  // The same rows with the record's keys and the values before they were put into words.
  DetailFields fields;
  // The drop table its `drop` field names; null when it names none that was read.
  const DropTable* dropTable = nullptr;
  // The status line: "player = NAME, player_line = N", and ", drop = ID, dropitem_line = N" when
  // the drop table was found.
  std::string status;
};

CharacterDetail DescribeCharacter(const StoreData& store, const PlayerStruct& character);

}  // namespace tavrel
