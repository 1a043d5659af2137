// data/army.txt: [army] blocks whose `list` names characters and whose `map` gives the map they
// stand on. Every named character stands on every map of its block.
#include <string>
#include <string_view>
#include <vector>

#include "loading/block_reader.h"
#include "loading/load_observer.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

namespace {

// Splits values at ","; the pieces are views into the value and keep their storage from one value
// to the next.
class ValueSplitter {
 public:
  const std::vector<std::string_view>& Split(std::string_view value) {
    SplitView(value, pieces_, ',');
    return pieces_;
  }

 private:
  std::vector<std::string_view> pieces_;
};

// One [army] block: the names of its `list` and the first map of its `map`. When the block ends,
// every name is filed under its maps.
class ArmyBlock {
 public:
  ArmyBlock(ArmyMaps& maps, LoadObserver* observer) : maps_(maps), observer_(observer) {}
  void Begin(int32_t line) {
    army_.Clear();
    army_.line = line;
  }
  void Entry(std::string_view key, std::string_view value, int32_t line);
  void End();

 private:
  ArmyMaps& maps_;
  LoadObserver* observer_;
  ItemStruct army_;
  ValueSplitter splitter_;
};

void ArmyBlock::Entry(std::string_view key, std::string_view value, int32_t line) {
  if (key == "list") {
    for (const std::string_view name : splitter_.Split(value)) {
      if (!name.empty()) army_.names.insert(tavrel::ToSimplifiedGbk(name));
    }
  } else if (key == "map") {
    const std::string_view first = splitter_.Split(value)[0];
    if (first.empty()) return;
    const int32_t map = ReadDecimal(first);  // only the first counts
    army_.mapIds.insert(map);
    if (observer_ != nullptr) observer_->MapNumber("data/army.txt", line, map);
  }
}

void ArmyBlock::End() {
  if (army_.mapIds.empty()) return;
  for (const std::string& name : army_.names) {
    if (name.empty()) continue;
    maps_[name].insert(army_.mapIds.begin(), army_.mapIds.end());
  }
}

}  // namespace

FileRead<ArmyMaps> ReadArmyRecords(const std::filesystem::path& folder, LoadObserver* observer) {
  FileRead<ArmyMaps> read;
  ArmyBlock block(read.records, observer);
  read.opened = ReadBlocks(folder, "data/army.txt", "[army]", block, read.notices).has_value();
  return read;
}

void PutArmyMaps(StoreData& store, ArmyMaps& maps) { JoinSets(store.armyMaps, maps); }

}  // namespace tavrel
