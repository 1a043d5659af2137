#pragma once
// data/DROPITEM.TXT read ahead (loading/read_ahead.h) while the calling thread reads the other
// files. The reading fills containers of its own; the calling thread then puts them in the store's place
// and reports the repeated ids, as reading the file itself (ReadDropTableFile) would have.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "loading/name_key.h"
#include "loading/read_ahead.h"
#include "store/records.h"

using DropTables = std::map<int32_t, DropTable>;
using DropIndex = std::map<std::string, std::set<int32_t>>;

// Files each entry of `names` (a name with its table's id as the tag) into `index`: the ids of
// each name, ascending, under the name.
void IndexDropNames(std::vector<NameKey>& names, DropIndex& index);

// What the drop table file held.
struct DropTableFileRead {
  bool opened = false;
  DropTables tables;
  DropIndex index;                  // g_itemDropIds' part
  std::vector<int32_t> duplicates;  // the repeated ids, in line order
};

// Starts reading the file ahead, unless a load observer is watching: it hears of each line as it
// is read, in the calling thread. Destroyed without FileIntoStore, it waits for the reading, if it
// started, and drops what it read.
class DropTableFileAhead {
 public:
  DropTableFileAhead();

  // What ReadDropTableFile does, with the file's contents as read ahead: false when the
  // file could not be opened. Into a store that holds drop tables already, and when watched, the
  // file is read here instead. Call it once.
  bool FileIntoStore();

 private:
  std::optional<ReadAhead<DropTableFileRead>> ahead_;
};
