// data/army.txt: [army] blocks whose `list` names characters and whose `map` gives the map they
// stand on. Every named character is filed under every map of its block.
#include <string>
#include <vector>

#include "loading/line_rules.h"
#include "loading/readers.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

void ApplyArmyEntry(const std::string& key, const std::string& value, std::vector<std::string>& pieces,
                    ItemStruct& army) {
  if (key == "list") {
    SplitString(value.c_str(), pieces, ",");
    for (const std::string& name : pieces) {
      if (!name.empty()) army.names.insert(ToSimplifiedGbk(name));
    }
  } else if (key == "map") {
    SplitString(value.c_str(), pieces, ",");
    if (!pieces[0].empty()) army.mapIds.insert(ReadDecimal(pieces[0]));  // only the first counts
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
  std::vector<std::string> pieces;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) {
      ApplyArmyEntry(file.Key(), file.Value(), pieces, army);
      continue;
    }
    if (army.line != 0) CommitArmy(army);
    army.Clear();
    army.line = file.LineNumber();
  }
  if (army.line != 0) CommitArmy(army);
}
