#pragma once
// data/DROPITEM.TXT read into containers of its own, ahead (loading/read_ahead.h) while the
// calling thread reads the other files; then put in the store's place.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "loading/data_file.h"
#include "loading/name_key.h"
#include "loading/read_ahead.h"
#include "store/load_facts.h"
#include "store/records.h"

namespace tavrel {

class LoadObserver;
struct StoreData;

using DropTables = std::map<int32_t, DropTable>;
using DropIndex = std::map<std::string, std::set<int32_t>>;

// Files each entry of `names` (a name with its table's id as the tag) into `index`: the ids of
// each name, ascending, under the name.
void IndexDropNames(std::vector<NameKey>& names, DropIndex& index);

// What the drop table file held.
struct DropTableFileRead {
  bool opened = false;
  DropTables tables;
  DropIndex index;                  // the store's itemDropIds
  std::vector<int32_t> duplicates;  // the repeated ids, in line order
  DataFileNotices notices;
  LoadFacts facts;  // its drop lines and probabilities, when no observer was told of them
};

// Reads the file of the game folder `folder` in this thread, telling `observer` of each line;
// without one, the facts of its lines are kept in the read's `facts`. Touches no store.
DropTableFileRead ReadDropTableRecords(const std::filesystem::path& folder, LoadObserver* observer);

// Puts what was read in place of `store`'s dropTables and itemDropIds (whatever they held), and
// its facts in place of the store's facts of drop lines and probabilities.
void PutDropTables(StoreData& store, DropTableFileRead& read);

// Starts reading the file of the game folder `folder` ahead, noting its facts with what it reads.
// Destroyed before Take, it waits for the reading and drops what it read.
class DropTableFileAhead {
 public:
  explicit DropTableFileAhead(std::filesystem::path folder);

  // What the file held. Call it once.
  DropTableFileRead Take();

 private:
  std::optional<ReadAhead<DropTableFileRead>> ahead_;
};

}  // namespace tavrel
