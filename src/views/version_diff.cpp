#include "views/version_diff.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/item_catalogue.h"
#include "views/store_lookup.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

// The character keys whose values the character file stores already converted to simplified GBK
// (the names of other records, the office looked up in officer.h, the name itself); every other
// value is stored as read.
constexpr std::string_view kConvertedCharacterKeys[] = {
    "code_gb2312", "call_sol1",    "call_sol2",    "call_sol3",      "call_sol4",      "call_sol5",
    "equip_horse", "equip_weapon", "equip_shield", "special_attack", "boss_soul_item", "office",
};

bool IsNameKey(std::string_view key) { return key == "code" || key == "code_gb2312"; }

// How one kind of record is read and shown.
struct RecordKind {
  std::string (*label)(std::string_view key);
  std::string (*readable)(std::string_view key, std::string_view value);
};

// The readable values of one key in each side's record, in file order.
struct KeyValues {
  std::string_view key;
  std::vector<std::string> oldValues;
  std::vector<std::string> newValues;
};

// The keys of a pair in NEW's order of first occurrence, then OLD's, with their values.
class KeyTable {
 public:
  explicit KeyTable(const RecordKind& kind) : kind_(kind) {}

  void AddNew(const FieldList& fields) {
    for (const auto& [key, value] : fields) {
      if (!IsNameKey(key)) Slot(key).newValues.push_back(kind_.readable(key, value));
    }
  }
  void AddOld(const FieldList& fields) {
    for (const auto& [key, value] : fields) {
      if (!IsNameKey(key)) Slot(key).oldValues.push_back(kind_.readable(key, value));
    }
  }
  std::vector<FieldChange> Changes() {
    std::vector<FieldChange> changes;
    for (KeyValues& slot : slots_) {
      if (slot.oldValues == slot.newValues) continue;
      changes.push_back(
          {std::string(slot.key), kind_.label(slot.key), std::move(slot.oldValues), std::move(slot.newValues)});
    }
    return changes;
  }

 private:
  KeyValues& Slot(std::string_view key) {
    const auto [found, added] = index_.try_emplace(key, slots_.size());
    if (added) slots_.push_back({key, {}, {}});
    return slots_[found->second];
  }

  const RecordKind& kind_;
  std::vector<KeyValues> slots_;
  std::unordered_map<std::string_view, size_t> index_;
};

std::vector<FieldChange> CompareFields(const RecordKind& kind, const PlayerStruct& before, const PlayerStruct& after) {
  if (before.fields == after.fields) return {};
  KeyTable keys(kind);
  keys.AddNew(after.fields);
  keys.AddOld(before.fields);
  return keys.Changes();
}

// Pairs the records of two containers by name and occurrence.
template <typename Record>
RecordChanges CompareRecords(const RecordKind& kind, const std::vector<Record>& before,
                             const std::vector<Record>& after) {
  std::unordered_map<std::string_view, std::vector<size_t>> oldByName;
  for (size_t i = 0; i < before.size(); ++i) {
    if (!before[i].name.empty()) oldByName[before[i].name].push_back(i);
  }
  RecordChanges changes;
  std::unordered_map<std::string_view, size_t> newCount;
  for (size_t i = 0; i < after.size(); ++i) {
    const std::string& name = after[i].name;
    if (name.empty()) continue;
    const size_t occurrence = newCount[name]++;
    const auto old = oldByName.find(name);
    if (old == oldByName.end() || occurrence >= old->second.size()) {
      changes.added.push_back({name, i});
      continue;
    }
    const size_t oldPosition = old->second[occurrence];
    std::vector<FieldChange> fields = CompareFields(kind, before[oldPosition], after[i]);
    if (!fields.empty()) changes.changed.push_back({name, oldPosition, i, std::move(fields)});
  }
  std::unordered_map<std::string_view, size_t> oldCount;
  for (size_t i = 0; i < before.size(); ++i) {
    const std::string& name = before[i].name;
    if (name.empty()) continue;
    const size_t occurrence = oldCount[name]++;
    const auto paired = newCount.find(name);
    if (paired == newCount.end() || occurrence >= paired->second) changes.removed.push_back({name, i});
  }
  return changes;
}

std::string ReadableItemValue(std::string_view key, std::string_view value) { return FormatItemValue(key, value); }

constexpr RecordKind kCharacterKind = {CharacterFieldLabel, ReadableCharacterValue};
constexpr RecordKind kItemKind = {ItemFieldLabel, ReadableItemValue};

// One version's drop sources of one kind: the first record of each name and its drop table.
using SourceTables = std::unordered_map<std::string_view, const DropTable*>;

const DropTable* TableOf(const StoreData& data, int32_t id) {
  const auto table = data.dropTables.find(id);
  return table == data.dropTables.end() ? nullptr : &table->second;
}

// The table the character detail shows: the one its first `drop` field names.
const DropTable* CharacterTable(const StoreData& data, const PlayerStruct& character) {
  const std::optional<std::string_view> drop = FindFirstField(character, "drop");
  return drop ? TableOf(data, ReadDecimal(*drop)) : nullptr;
}

// The table the lucky bag view shows: the one the bag opens into.
const DropTable* BagTable(const StoreData& data, const ItemStruct& bag) {
  return bag.dropId > 0 ? TableOf(data, bag.dropId) : nullptr;
}

// The sources of one version in its order (names of first records only), and their tables.
struct Sources {
  std::vector<std::string_view> names;
  SourceTables tables;
};

template <typename Record, typename Table>
Sources CollectSources(const StoreData& data, const std::vector<Record>& records, Table table) {
  Sources sources;
  for (const Record& record : records) {
    if (record.name.empty()) continue;
    const auto [entry, first] = sources.tables.try_emplace(record.name, nullptr);
    if (!first) continue;
    sources.names.push_back(record.name);
    entry->second = table(data, record);
  }
  return sources;
}

// The probabilities of each item a source's two tables name, where they differ.
struct ItemProbabilities {
  std::string_view item;
  std::vector<int32_t> oldProbabilities;
  std::vector<int32_t> newProbabilities;
};

void CompareTables(DropSourceKind kind, std::string_view source, const DropTable* before, const DropTable* after,
                   std::vector<DropChange>& changes) {
  if (before == after || (before != nullptr && after != nullptr && before->entries == after->entries)) return;
  std::vector<ItemProbabilities> items;
  std::unordered_map<std::string_view, size_t> index;
  auto slot = [&](std::string_view item) -> ItemProbabilities& {
    const auto [found, added] = index.try_emplace(item, items.size());
    if (added) items.push_back({item, {}, {}});
    return items[found->second];
  };
  if (after != nullptr) {
    for (const DropEntry& entry : after->entries) slot(entry.name).newProbabilities.push_back(entry.probability);
  }
  if (before != nullptr) {
    for (const DropEntry& entry : before->entries) slot(entry.name).oldProbabilities.push_back(entry.probability);
  }
  for (ItemProbabilities& item : items) {
    if (item.oldProbabilities == item.newProbabilities) continue;
    changes.push_back({kind, std::string(source), std::string(item.item), std::move(item.oldProbabilities),
                       std::move(item.newProbabilities)});
  }
}

const DropTable* TableNamed(const Sources& sources, std::string_view name) {
  const auto found = sources.tables.find(name);
  return found == sources.tables.end() ? nullptr : found->second;
}

void CompareSources(DropSourceKind kind, const Sources& before, const Sources& after,
                    std::vector<DropChange>& changes) {
  for (std::string_view name : after.names) {
    CompareTables(kind, name, TableNamed(before, name), TableNamed(after, name), changes);
  }
  for (std::string_view name : before.names) {
    if (!after.tables.contains(name)) CompareTables(kind, name, TableNamed(before, name), nullptr, changes);
  }
}

std::vector<DropChange> CompareDrops(const StoreData& before, const StoreData& after) {
  std::vector<DropChange> changes;
  CompareSources(DropSourceKind::Character, CollectSources(before, before.players, CharacterTable),
                 CollectSources(after, after.players, CharacterTable), changes);
  CompareSources(DropSourceKind::LuckyBag, CollectSources(before, before.luckyBags, BagTable),
                 CollectSources(after, after.luckyBags, BagTable), changes);
  return changes;
}

}  // namespace

std::string ReadableCharacterValue(std::string_view key, std::string_view value) {
  static const KeySet converted(kConvertedCharacterKeys);
  if (converted.Contains(key)) return FormatCharacterValue(key, value);
  // The words the value is put into are ASCII tokens, which the conversion keeps.
  return FormatCharacterValue(key, ToSimplifiedGbk(value));
}

VersionDiff CompareVersions(const StoreData& oldData, const StoreData& newData) {
  VersionDiff diff;
  diff.characters = CompareRecords(kCharacterKind, oldData.players, newData.players);
  diff.items = CompareRecords(kItemKind, oldData.items, newData.items);
  diff.drops = CompareDrops(oldData, newData);
  return diff;
}

}  // namespace tavrel
