#pragma once
// The record types of the store: one block of a sectioned game file, an item, a drop table.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "store/field_list.h"

namespace tavrel {

// One block of a sectioned game file (a header line such as [character] and its key lines).
struct PlayerStruct {
  std::string name;             // simplified GBK form of the block's last `code` value
  int32_t line = 0;             // 1-based number of the header line; 0 in a scratch record: no block open
  FieldList fields;             // the block's (key, value) pairs in file order
  std::set<std::string> names;  // army reader only
  std::set<int32_t> mapIds;     // army reader only

  PlayerStruct() = default;
  PlayerStruct(const PlayerStruct&) = default;
  PlayerStruct(PlayerStruct&&) noexcept = default;
  PlayerStruct& operator=(const PlayerStruct&) = default;
  PlayerStruct& operator=(PlayerStruct&&) noexcept = default;
  virtual ~PlayerStruct() = default;

  virtual void Clear();

  bool operator==(const PlayerStruct& other) const = default;
};

struct ItemStruct : PlayerStruct {
  int32_t dropId = 0;  // lucky bags: the drop table the bag opens into

  void Clear() override;

  bool operator==(const ItemStruct& other) const = default;
};

struct DropEntry {
  std::string name;  // simplified GBK, ASCII capitals lowered
  int32_t probability = 0;

  bool operator==(const DropEntry& other) const = default;
};

struct DropTable {
  int32_t id = 0;
  int32_t line = 0;
  std::vector<DropEntry> entries;

  bool operator==(const DropTable& other) const = default;
};

}  // namespace tavrel
