// How the data check finds each kind of fault: over the store for the drop tables, the character
// and item blocks and the placements, and over the raw bytes of the files for undecodable text.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "check/data_check.h"
#include "loading/line_reader.h"
#include "platform/big5_scan.h"
#include "platform/byte_facts.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/name_suggestions.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

constexpr const char* kCharacterFile = "data/Players.txt";
constexpr const char* kDropFile = "data/DROPITEM.TXT";

// The file of a store's items[index] or luckyBags[index], by where the first file's records end.
const char* ItemFileOf(size_t index, size_t endOfFirstFile) {
  return index < endOfFirstFile ? "data/item.txt" : "data/item2.txt";
}

// --- Drop tables: entries naming no item, tables that are missing, unused or repeated, and
// probabilities that are no positive decimal number.

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// Item names as the drop tables file them (ASCII capitals lowered) and, for suggestions, as written.
class KnownItems {
 public:
  explicit KnownItems(const StoreData& store) : store_(store) {
    keys_.reserve(store.itemsByName.size());
    for (const auto& [name, item] : store.itemsByName) keys_.insert(LowerAsciiGbk(name));
  }
  bool Knows(const std::string& key) const { return keys_.contains(key); }

  // The suggestions for an unknown name, built on first need and kept per name.
  const std::string& Suggestions(const std::string& key) {
    auto known = suggestions_.find(key);
    if (known != suggestions_.end()) return known->second;
    if (!suggester_) {
      std::vector<std::string> names;
      names.reserve(store_.itemsByName.size());
      for (const auto& [name, item] : store_.itemsByName) names.push_back(name);
      suggester_ = std::make_unique<NameSuggester>(names);
    }
    return suggestions_.emplace(key, JoinNames(suggester_->Closest(key))).first->second;
  }

 private:
  const StoreData& store_;
  std::unordered_set<std::string> keys_;
  std::unique_ptr<NameSuggester> suggester_;
  std::unordered_map<std::string, std::string> suggestions_;
};

// Drop table entries that name no item, with the closest known names.
void FindUnknownItems(const StoreData& store, std::vector<Finding>& findings) {
  KnownItems items(store);
  std::set<std::string> named;  // names of the current line already reported
  for (const auto& [id, table] : store.dropTables) {
    named.clear();
    for (const DropEntry& entry : table.entries) {
      if (items.Knows(entry.name) || !named.insert(entry.name).second) continue;
      findings.push_back({FindingKind::UnknownItem, kDropFile, table.line, entry.name, items.Suggestions(entry.name)});
    }
  }
}

void FindMissingTables(const StoreData& store, std::vector<Finding>& findings) {
  const LoadFacts& facts = store.facts;
  for (const PlayerStruct& character : store.players) {
    for (const auto& [key, value] : character.fields) {
      if (key != "drop") continue;
      const int32_t id = ReadDecimal(value);
      if (id <= 0 || store.dropTables.contains(id)) continue;
      findings.push_back(
          {FindingKind::MissingDropTable, kCharacterFile, character.line, character.name, std::to_string(id)});
    }
  }
  for (size_t i = 0; i < store.luckyBags.size(); ++i) {
    const ItemStruct& bag = store.luckyBags[i];
    if (store.dropTables.contains(bag.dropId)) continue;
    findings.push_back({FindingKind::MissingDropTable, ItemFileOf(i, facts.luckyBagsOfFirstFile), bag.line, bag.name,
                        std::to_string(bag.dropId)});
  }
}

void FindUnusedTables(const StoreData& store, std::vector<Finding>& findings) {
  for (const auto& [id, table] : store.dropTables) {
    if (store.dropOwners.contains(id) || store.luckyBagsByDrop.contains(id)) continue;
    findings.push_back({FindingKind::UnusedDropTable, kDropFile, table.line, std::to_string(id), ""});
  }
}

// Missing and unused drop tables, repeated drop ids, bad probabilities.
void FindDropTableFaults(const StoreData& store, std::vector<Finding>& findings) {
  const LoadFacts& facts = store.facts;
  FindMissingTables(store, findings);
  for (const LoadFacts::DropLine& repeated : facts.duplicateDropLines) {
    auto first = store.dropTables.find(repeated.id);
    const std::string firstLine = first != store.dropTables.end() ? std::to_string(first->second.line) : "";
    findings.push_back(
        {FindingKind::DuplicateDropId, kDropFile, repeated.line, std::to_string(repeated.id), firstLine});
  }
  FindUnusedTables(store, findings);
  for (const LoadFacts::Probability& bad : facts.badProbabilities) {
    findings.push_back({FindingKind::BadProbability, kDropFile, bad.line, bad.name, tavrel::ToSimplifiedGbk(bad.text)});
  }
}

// --- Character and item blocks (repeated names, blocks without a name, unknown offices), and
// placements on unknown maps.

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
void FindUnknownOffices(const StoreData& store, std::vector<Finding>& findings) {
  std::set<std::string, std::less<>> symbols;
  for (const auto& [number, symbol] : store.officeNames) symbols.insert(symbol);
  for (const PlayerStruct& character : store.players) {
    for (const auto& [key, value] : character.fields) {
      if (key != "office" || symbols.contains(value)) continue;
      // The value is what the file wrote (Big5), shown converted like every text.
      findings.push_back(
          {FindingKind::UnknownOffice, kCharacterFile, character.line, character.name, tavrel::ToSimplifiedGbk(value)});
    }
  }
}

// Characters and items: repeated names, blocks without a name, unknown offices.
void FindBlockFaults(const StoreData& store, std::vector<Finding>& findings) {
  const LoadFacts& facts = store.facts;
  NameRegister characters;
  for (const PlayerStruct& character : store.players) CheckBlock(character, kCharacterFile, characters, findings);
  NameRegister items;
  for (size_t i = 0; i < store.items.size(); ++i) {
    CheckBlock(store.items[i], ItemFileOf(i, facts.itemsOfFirstFile), items, findings);
  }
  FindUnknownOffices(store, findings);
}

// Placements on maps that stage.h does not define.
void FindUnknownMaps(const StoreData& store, std::vector<Finding>& findings) {
  for (const LoadFacts::MapLine& placement : store.facts.mapLines) {
    if (store.cityNames.contains(placement.map)) continue;
    findings.push_back({FindingKind::UnknownMap, placement.path, placement.line, std::to_string(placement.map), ""});
  }
}

// --- Undecodable text: the one part of the check that reads the files again, since the
// conversion turns what it cannot decode into '?' and the store cannot tell that from a written '?'.

// The files the load reads, each once.
constexpr const char* kFiles[] = {
    "data/officer.h",   "data/Players.h",    "data/stage.h",  "data/monstermap.txt", "data/army.txt",
    "data/Players.txt", "data/DROPITEM.TXT", "data/item.txt", "data/item2.txt",
};

std::string BadBytesText(std::string_view line, const std::vector<tavrel::BadBytes>& bad) {
  std::string text;
  for (const tavrel::BadBytes& bytes : bad) {
    if (!text.empty()) text += ' ';
    text += tavrel::HexBytes(line.substr(bytes.offset, bytes.length));
  }
  return text;
}

void ScanFile(const std::filesystem::path& folder, const char* path, std::vector<Finding>& findings) {
  DataFileNotices notices;  // the load told of the names that stood for several files already
  LineReader reader(folder, path, notices);
  if (!reader.IsOpen()) return;
  std::string_view line;
  int32_t number = 0;
  while (reader.Next(line)) {
    ++number;
    if (tavrel::IsAscii(line)) continue;
    const std::vector<tavrel::BadBytes> bad = tavrel::FindUndecodableBig5(line);
    if (bad.empty()) continue;
    findings.push_back(
        {FindingKind::UndecodableText, path, number, tavrel::ToSimplifiedGbk(line), BadBytesText(line, bad)});
  }
}

// Lines of the game files holding bytes that are not Big5.
void FindUndecodableText(const StoreData& store, const std::filesystem::path& folder, std::vector<Finding>& findings) {
  // data/item2.txt is read only when data/item.txt was (the load noted where its items end).
  const bool itemFileRead = store.facts.itemsOfFirstFile != SIZE_MAX;
  for (const char* path : kFiles) {
    if (std::string_view(path) == "data/item2.txt" && !itemFileRead) continue;
    ScanFile(folder, path, findings);
  }
}

}  // namespace

std::vector<Finding> CheckData(const StoreData& store, const std::filesystem::path& folder) {
  std::vector<Finding> findings;
  FindUndecodableText(store, folder, findings);
  FindUnknownItems(store, findings);
  FindDropTableFaults(store, findings);
  FindBlockFaults(store, findings);
  FindUnknownMaps(store, findings);
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.file != b.file) return a.file < b.file;
    if (a.line != b.line) return a.line < b.line;
    return a.kind < b.kind;
  });
  return findings;
}

}  // namespace tavrel
