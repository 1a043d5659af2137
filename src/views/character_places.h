#pragma once
// A character's places of appearance, as the character detail lists them after "出现地点:".
#include <cstdint>
#include <string>
#include <vector>

#include "store/records.h"
#include "store/store.h"

namespace tavrel {

struct PlaceRow {
  int32_t map = 0;
  std::string name;    // as shown (GBK): the map's symbol from stage.h without its "city_", or "未知 配置有误"
  std::string symbol;  // the map's symbol from stage.h as stored; empty for a map it does not name
};

// Monster placements first (by the character's number from the role header), then army
// placements; a map named by both appears twice.
std::vector<PlaceRow> CharacterPlaces(const StoreData& store, const PlayerStruct& character);

}  // namespace tavrel
