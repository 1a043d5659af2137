// data/army.txt: [army] blocks whose `list` names characters and whose `map` gives the map they
// stand on. Every named character is filed under every map of its block.
#include <string>
#include <string_view>
#include <vector>

#include "loading/line_rules.h"
#include "loading/readers.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

// Splits values at "," with SplitString, which wants a zero-terminated text; both the text and the
// pieces keep their storage from one value to the next.
class ValueSplitter {
 public:
  const std::vector<std::string>& Split(std::string_view value) {
    text_.assign(value);
    SplitString(text_.c_str(), pieces_, ",");
    return pieces_;
  }

 private:
  std::string text_;
  std::vector<std::string> pieces_;
};

void ApplyArmyEntry(std::string_view key, std::string_view value, ValueSplitter& splitter, ItemStruct& army) {
  if (key == "list") {
    for (const std::string& name : splitter.Split(value)) {
      if (!name.empty()) army.names.insert(ToSimplifiedGbk(name));
    }
  } else if (key == "map") {
    const std::string& first = splitter.Split(value)[0];
    if (!first.empty()) army.mapIds.insert(ReadDecimal(first));  // only the first counts
  }
}

void CommitArmy(const ItemStruct& army) {
  if (army.mapIds.empty()) return;
  for (const std::string& name : army.names) {
    if (name.empty()) continue;
    g_armyMaps[name].insert(army.mapIds.begin(), army.mapIds.end());
  }
}

}  // namespace

void ReadArmyFile() {
  SectionedFile file("data/army.txt", "[army]");
  if (!file.IsOpen()) return;
  ItemStruct army;
  ValueSplitter splitter;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) {
      ApplyArmyEntry(file.Key(), file.Value(), splitter, army);
      continue;
    }
    if (army.line != 0) CommitArmy(army);
    army.Clear();
    army.line = file.LineNumber();
  }
  if (army.line != 0) CommitArmy(army);
}
