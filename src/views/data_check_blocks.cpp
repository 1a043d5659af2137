// The findings about character and item blocks (repeated names, blocks without a name, unknown
// offices) and about placements on unknown maps.
#include <set>
#include <string>
#include <unordered_map>

#include "store/store.h"
#include "views/data_check_parts.h"
#include "views/store_lookup.h"

namespace {

constexpr const char* kCharacterFile = "data/Players.txt";

std::string Place(const char* file, int32_t line) { return std::string(file) + ":" + std::to_string(line); }

// Files every named block under its name; a name seen before gives a finding that points at the first.
class NameRegister {
 public:
  void Add(const std::string& name, const char* file, int32_t line, std::vector<Finding>& findings) {
    const auto [first, isNew] = first_.try_emplace(name, file, line);
    if (isNew) return;
    findings.push_back(
        {FindingKind::DuplicateName, file, line, name, Place(first->second.first, first->second.second)});
  }

 private:
  std::unordered_map<std::string, std::pair<const char*, int32_t>> first_;
};

bool HasCode(const PlayerStruct& block) { return FindFirstField(block, "code").has_value(); }

void CheckBlock(const PlayerStruct& block, const char* file, NameRegister& names, std::vector<Finding>& findings) {
  if (HasCode(block)) {
    names.Add(block.name, file, block.line, findings);
  } else {
    findings.push_back({FindingKind::UnnamedBlock, file, block.line, "", ""});
  }
}

// An office the reader could look up stands as its symbol from officer.h; any other value is unknown.
void FindUnknownOffices(std::vector<Finding>& findings) {
  std::set<std::string, std::less<>> symbols;
  for (const auto& [number, symbol] : g_officeNames) symbols.insert(symbol);
  for (const PlayerStruct& character : g_players) {
    for (const auto& [key, value] : character.fields) {
      if (key != "office" || symbols.contains(value)) continue;
      findings.push_back(
          {FindingKind::UnknownOffice, kCharacterFile, character.line, character.name, std::string(value)});
    }
  }
}

}  // namespace

void FindBlockFaults(const DataCheckRecorder& recorder, std::vector<Finding>& findings) {
  NameRegister characters;
  for (const PlayerStruct& character : g_players) CheckBlock(character, kCharacterFile, characters, findings);
  NameRegister items;
  for (size_t i = 0; i < g_items.size(); ++i) {
    CheckBlock(g_items[i], ItemFileOf(i, recorder.itemsOfFirstFile), items, findings);
  }
  FindUnknownOffices(findings);
}

void FindUnknownMaps(const DataCheckRecorder& recorder, std::vector<Finding>& findings) {
  for (const DataCheckRecorder::MapLine& placement : recorder.mapLines) {
    if (g_cityNames.contains(placement.map)) continue;
    findings.push_back({FindingKind::UnknownMap, placement.path, placement.line, std::to_string(placement.map), ""});
  }
}
