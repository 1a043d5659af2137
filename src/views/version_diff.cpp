#include "views/version_diff.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/item_catalogue.h"
#include "views/store_lookup.h"
#include "views/stored_text.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

bool IsNameKey(std::string_view key) { return key == "code" || key == "code_gb2312"; }

// How one kind of record is read and shown.
struct RecordKind {
  std::string (*label)(std::string_view key);
  // The value as shown; `side` is the data set the record belongs to.
  std::string (*readable)(std::string_view key, std::string_view value, const StoreData& side);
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

  void AddNew(const FieldList& fields, const StoreData& side) {
    for (const auto& [key, value] : fields) {
      if (!IsNameKey(key)) Slot(key).newValues.push_back(kind_.readable(key, value, side));
    }
  }
  void AddOld(const FieldList& fields, const StoreData& side) {
    for (const auto& [key, value] : fields) {
      if (!IsNameKey(key)) Slot(key).oldValues.push_back(kind_.readable(key, value, side));
    }
  }
  std::vector<FieldChange> Changes() {
    std::vector<FieldChange> changes;
    for (KeyValues& slot : slots_) {
      if (slot.oldValues == slot.newValues) continue;
      changes.push_back(
          {ToSimplifiedGbk(slot.key), kind_.label(slot.key), std::move(slot.oldValues), std::move(slot.newValues)});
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

std::vector<FieldChange> CompareFields(const RecordKind& kind, const PlayerStruct& before, const PlayerStruct& after,
                                       const StoreData& oldData, const StoreData& newData) {
  if (before.fields == after.fields) return {};
  KeyTable keys(kind);
  keys.AddNew(after.fields, newData);
  keys.AddOld(before.fields, oldData);
  return keys.Changes();
}

constexpr size_t kNone = static_cast<size_t>(-1);

// A record of NEW with a name: its position, the position of its pair in OLD (kNone: added), and
// whether it is the first of its name (then its pair, if any, is OLD's first of the name too).
struct NewRecord {
  size_t position;
  size_t old;
  bool first;
};

// The records of two containers by name and occurrence. Records without a name are left out.
struct NamePairing {
  std::vector<NewRecord> newRecords;  // in NEW's order
  std::vector<size_t> removed;        // OLD's unpaired positions, in order
  std::vector<size_t> oldOnlyFirsts;  // the first position of each name only OLD has, in order
};

template <typename Record>
NamePairing PairByName(const std::vector<Record>& before, const std::vector<Record>& after) {
  // Per name: OLD's first and last record, its first not yet paired, and whether NEW has it. OLD's
  // records of a name are chained through `nextOld`.
  struct Places {
    size_t oldFirst = kNone;
    size_t oldLast = kNone;
    size_t oldUnpaired = kNone;
    bool inNew = false;
  };
  std::unordered_map<std::string_view, Places> places;
  places.reserve(before.size() + after.size() / 8);
  std::vector<size_t> nextOld(before.size(), kNone);
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i].name.empty()) continue;
    Places& name = places[before[i].name];
    if (name.oldFirst == kNone) {
      name.oldFirst = name.oldUnpaired = i;
    } else {
      nextOld[name.oldLast] = i;
    }
    name.oldLast = i;
  }
  NamePairing pairing;
  pairing.newRecords.reserve(after.size());
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i].name.empty()) continue;
    Places& name = places[after[i].name];
    pairing.newRecords.push_back({i, name.oldUnpaired, !name.inNew});
    name.inNew = true;
    if (name.oldUnpaired != kNone) name.oldUnpaired = nextOld[name.oldUnpaired];
  }
  for (const auto& [text, name] : places) {
    for (size_t k = name.oldUnpaired; k != kNone; k = nextOld[k]) pairing.removed.push_back(k);
    if (!name.inNew) pairing.oldOnlyFirsts.push_back(name.oldFirst);
  }
  std::sort(pairing.removed.begin(), pairing.removed.end());
  std::sort(pairing.oldOnlyFirsts.begin(), pairing.oldOnlyFirsts.end());
  return pairing;
}

// Compares the paired records. `onFirst(old, new)` is called for the first record of each name of
// NEW (with its pair, or kNone), right after the pair is compared, while both are in the cache.
template <typename Record, typename OnFirst>
RecordChanges CompareRecords(const RecordKind& kind, const std::vector<Record>& before,
                             const std::vector<Record>& after, const NamePairing& pairing, OnFirst onFirst,
                             const StoreData& oldData, const StoreData& newData) {
  RecordChanges changes;
  for (const NewRecord& record : pairing.newRecords) {
    const Record& now = after[record.position];
    if (record.old == kNone) {
      changes.added.push_back({now.name, record.position});
    } else if (std::vector<FieldChange> fields = CompareFields(kind, before[record.old], now, oldData, newData);
               !fields.empty()) {
      changes.changed.push_back({now.name, record.old, record.position, std::move(fields)});
    }
    if (record.first) onFirst(record.old, record.position);
  }
  for (size_t position : pairing.removed) changes.removed.push_back({before[position].name, position});
  return changes;
}

std::string ReadableItemValue(std::string_view key, std::string_view value, const StoreData&) {
  return FormatItemValue(key, value);
}

std::string ReadableCharacterValueOf(std::string_view key, std::string_view value, const StoreData& side) {
  return ReadableCharacterValue(key, value, side.officeNames);
}

constexpr RecordKind kCharacterKind = {CharacterFieldLabel, ReadableCharacterValueOf};
constexpr RecordKind kItemKind = {ItemFieldLabel, ReadableItemValue};

const DropTable* TableOf(const StoreData& data, std::optional<int32_t> id) {
  if (!id) return nullptr;
  const auto table = data.dropTables.find(*id);
  return table == data.dropTables.end() ? nullptr : &table->second;
}

// The id of the table the lucky bag view shows: the one the bag opens into.
std::optional<int32_t> BagDropId(const ItemStruct& bag) {
  return bag.dropId > 0 ? std::optional<int32_t>(bag.dropId) : std::nullopt;
}

// The ids whose tables differ between the versions, one version's missing included; ascending.
// Every other id names the same table (or none) in both, so a source that keeps its id keeps
// what it gives.
std::vector<int32_t> ChangedTableIds(const StoreData& before, const StoreData& after) {
  std::vector<int32_t> changed;
  auto old = before.dropTables.begin();
  auto now = after.dropTables.begin();
  while (old != before.dropTables.end() || now != after.dropTables.end()) {
    if (now == after.dropTables.end() || (old != before.dropTables.end() && old->first < now->first)) {
      changed.push_back((old++)->first);
    } else if (old == before.dropTables.end() || now->first < old->first) {
      changed.push_back((now++)->first);
    } else {
      if (old->second.entries != now->second.entries) changed.push_back(old->first);
      ++old;
      ++now;
    }
  }
  return changed;
}

// The probabilities of one item in a source's two tables.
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
    changes.push_back({kind,
                       std::string(source),
                       std::string(item.item),
                       std::move(item.oldProbabilities),
                       std::move(item.newProbabilities),
                       {},
                       {}});
  }
}

// The two versions of the data and the ids whose tables differ between them.
struct Versions {
  const StoreData& before;
  const StoreData& after;
  std::vector<int32_t> changedIds;
};

// What one source gives in the two versions, where its table ids are `oldId` and `newId`.
void CompareSource(DropSourceKind kind, std::string_view source, const Versions& versions, std::optional<int32_t> oldId,
                   std::optional<int32_t> newId, std::vector<DropChange>& changes) {
  if (oldId == newId &&
      (!oldId || !std::binary_search(versions.changedIds.begin(), versions.changedIds.end(), *oldId))) {
    return;
  }
  CompareTables(kind, source, TableOf(versions.before, oldId), TableOf(versions.after, newId), changes);
}

// What each source of one kind gives in the two versions: the first record of each name, those
// of NEW first in its order, called by CompareRecords or CompareSources; then those only OLD has,
// by CompareOldOnlySources.
template <typename Record, typename DropId>
struct SourceComparison {
  DropSourceKind kind;
  const Versions& versions;
  const std::vector<Record>& oldRecords;
  const std::vector<Record>& newRecords;
  DropId dropId;
  std::vector<DropChange>& changes;

  void operator()(size_t old, size_t now) const {
    const std::optional<int32_t> oldId = old == kNone ? std::nullopt : dropId(oldRecords[old]);
    CompareSource(kind, newRecords[now].name, versions, oldId, dropId(newRecords[now]), changes);
  }
  void CompareOldOnlySources(const NamePairing& pairing) const {
    for (size_t old : pairing.oldOnlyFirsts) {
      CompareSource(kind, oldRecords[old].name, versions, dropId(oldRecords[old]), std::nullopt, changes);
    }
  }
  void CompareSources(const NamePairing& pairing) const {
    for (const NewRecord& record : pairing.newRecords) {
      if (record.first) (*this)(record.old, record.position);
    }
    CompareOldOnlySources(pairing);
  }
};

template <typename Record, typename DropId>
SourceComparison<Record, DropId> CompareSourcesOf(DropSourceKind kind, const Versions& versions,
                                                  const std::vector<Record>& oldRecords,
                                                  const std::vector<Record>& newRecords, DropId dropId,
                                                  std::vector<DropChange>& changes) {
  return {kind, versions, oldRecords, newRecords, dropId, changes};
}

}  // namespace

VersionDiff CompareVersions(const StoreData& oldData, const StoreData& newData) {
  VersionDiff diff;
  const Versions versions{oldData, newData, ChangedTableIds(oldData, newData)};
  // The characters' drops are compared with their fields (see CompareRecords), then the bags'.
  const NamePairing characters = PairByName(oldData.players, newData.players);
  const auto characterSources = CompareSourcesOf(DropSourceKind::Character, versions, oldData.players, newData.players,
                                                 CharacterDropId, diff.drops);
  diff.characters =
      CompareRecords(kCharacterKind, oldData.players, newData.players, characters, characterSources, oldData, newData);
  characterSources.CompareOldOnlySources(characters);
  CompareSourcesOf(DropSourceKind::LuckyBag, versions, oldData.luckyBags, newData.luckyBags, BagDropId, diff.drops)
      .CompareSources(PairByName(oldData.luckyBags, newData.luckyBags));
  diff.items = CompareRecords(
      kItemKind, oldData.items, newData.items, PairByName(oldData.items, newData.items), [](size_t, size_t) {}, oldData,
      newData);
  return diff;
}

namespace {

// The chances of the entries of `source`'s table that name `item`, in table order.
std::vector<double> SourceChances(const StoreData& store, const DropChange& drop, const DropRule& rule) {
  std::optional<int32_t> id;
  if (drop.kind == DropSourceKind::Character) {
    if (const PlayerStruct* character = FindFirstCharacter(store, drop.source)) id = CharacterDropId(*character);
  } else if (const ItemStruct* bag = FindFirstLuckyBag(store, drop.source)) {
    id = bag->dropId;
  }
  std::vector<double> chances;
  const DropTable* table = id ? FindDropTable(store, *id) : nullptr;
  if (table == nullptr) return chances;
  const std::vector<double> all = EntryChances(rule, *table);
  for (size_t i = 0; i < table->entries.size(); ++i) {
    if (table->entries[i].name == drop.item) chances.push_back(all[i]);
  }
  return chances;
}

}  // namespace

void AddDropChances(VersionDiff& diff, const StoreData& oldData, const StoreData& newData, const DropRule& rule) {
  diff.chances = true;
  for (DropChange& drop : diff.drops) {
    drop.oldChances = SourceChances(oldData, drop, rule);
    drop.newChances = SourceChances(newData, drop, rule);
  }
}

}  // namespace tavrel
