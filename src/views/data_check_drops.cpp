// The drop-table findings: entries naming no item, tables that are missing, unused or repeated,
// and probabilities that are no positive decimal number.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/data_check_parts.h"
#include "views/name_suggestions.h"
#include "views/store_lookup.h"

namespace {

constexpr const char* kDropFile = "data/DROPITEM.TXT";

// No names give an empty string, so an unknown item without close matches is reported with an
// empty detail.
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
  KnownItems() {
    keys_.reserve(g_itemsByName.size());
    for (const auto& [name, item] : g_itemsByName) keys_.insert(LowerAsciiGbk(name));
  }
  bool Knows(const std::string& key) const { return keys_.contains(key); }

  // The suggestions for an unknown name, built on first need and kept per name.
  const std::string& Suggestions(const std::string& key) {
    auto known = suggestions_.find(key);
    if (known != suggestions_.end()) return known->second;
    // Copying all item names is put off until a name is really unknown; data without such names
    // never pays for it.
    if (!suggester_) {
      std::vector<std::string> names;
      names.reserve(g_itemsByName.size());
      for (const auto& [name, item] : g_itemsByName) names.push_back(name);
      suggester_ = std::make_unique<NameSuggester>(names);
    }
    // References to elements of an unordered_map survive later insertions, so the returned text
    // stays valid while further names are added.
    return suggestions_.emplace(key, JoinNames(suggester_->Closest(key))).first->second;
  }

 private:
  std::unordered_set<std::string> keys_;
  std::unique_ptr<NameSuggester> suggester_;
  std::unordered_map<std::string, std::string> suggestions_;
};

void FindMissingTables(const DataCheckRecorder& recorder, std::vector<Finding>& findings) {
  for (const PlayerStruct& character : g_players) {
    for (const auto& [key, value] : character.fields) {
      if (key != "drop") continue;
      const int32_t id = ReadDecimal(value);
      // An id of zero or less counts as no drop table: "0" gives no finding, while "57" gives one
      // if table 57 was not read. The loop goes on after a `drop` field, so a repeated one is
      // checked too.
      if (id <= 0 || g_dropTables.contains(id)) continue;
      findings.push_back(
          {FindingKind::MissingDropTable, "data/Players.txt", character.line, character.name, std::to_string(id)});
    }
  }
  for (size_t i = 0; i < g_luckyBags.size(); ++i) {
    const ItemStruct& bag = g_luckyBags[i];
    if (g_dropTables.contains(bag.dropId)) continue;
    // The bag's position in g_luckyBags tells which item file the finding names, so the index must
    // be that of the unfiltered list.
    findings.push_back({FindingKind::MissingDropTable, ItemFileOf(i, recorder.luckyBagsOfFirstFile), bag.line, bag.name,
                        std::to_string(bag.dropId)});
  }
}

void FindUnusedTables(std::vector<Finding>& findings) {
  for (const auto& [id, table] : g_dropTables) {
    // One owner of either kind, character or lucky bag, is enough to make a table used.
    if (g_dropOwners.contains(id) || g_luckyBagsByDrop.contains(id)) continue;
    findings.push_back({FindingKind::UnusedDropTable, kDropFile, table.line, std::to_string(id), ""});
  }
}

}  // namespace

void FindUnknownItems(std::vector<Finding>& findings) {
  KnownItems items;
  std::set<std::string> named;  // names of the current line already reported
  for (const auto& [id, table] : g_dropTables) {
    // Clearing per table means that a name unknown in three tables is reported three times, but
    // one repeated within a table only once.
    named.clear();
    for (const DropEntry& entry : table.entries) {
      // Known names stop at the first test, so `named` collects unknown ones only; insert tells
      // whether the name is new for this table.
      if (items.Knows(entry.name) || !named.insert(entry.name).second) continue;
      findings.push_back({FindingKind::UnknownItem, kDropFile, table.line, entry.name, items.Suggestions(entry.name)});
    }
  }
}

void FindDropTableFaults(const DataCheckRecorder& recorder, std::vector<Finding>& findings) {
  FindMissingTables(recorder, findings);
  for (const DataCheckRecorder::DropLine& repeated : recorder.duplicateDropLines) {
    auto first = g_dropTables.find(repeated.id);
    const std::string firstLine = first != g_dropTables.end() ? std::to_string(first->second.line) : "";
    findings.push_back(
        {FindingKind::DuplicateDropId, kDropFile, repeated.line, std::to_string(repeated.id), firstLine});
  }
  FindUnusedTables(findings);
  for (const DataCheckRecorder::Probability& bad : recorder.badProbabilities) {
    // The recorded text is converted here, so that the finding holds GBK like the others.
    findings.push_back({FindingKind::BadProbability, kDropFile, bad.line, bad.name, tavrel::ToSimplifiedGbk(bad.text)});
  }
}
