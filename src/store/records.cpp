#include "store/records.h"

namespace tavrel {

void PlayerStruct::Clear() {
  name.clear();
  line = 0;
  fields.clear();  // keeps its storage for the next block
  names.clear();
  mapIds.clear();
}

void ItemStruct::Clear() {
  PlayerStruct::Clear();
  dropId = 0;
}

}  // namespace tavrel
