#pragma once
// The comparison of two loaded versions of the game data: the characters and items added, removed
// and changed, and what each character and lucky bag drops differently. Every text is GBK.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/store.h"
#include "views/drop_rule.h"

namespace tavrel {

// One key of a record pair whose values differ: every value of the key in the record, in file
// order and made readable as the detail view shows it (empty where the side lacks the key).
struct FieldChange {
  std::string key;
  std::string label;  // the detail view's label of the key, else the key
  std::vector<std::string> oldValues;
  std::vector<std::string> newValues;
};

// A record by name and its position in its side's container.
struct RecordRef {
  std::string name;
  size_t position = 0;
};

// A pair of records of one name that differ in at least one key.
struct RecordChange {
  std::string name;
  size_t oldPosition = 0;
  size_t newPosition = 0;
  std::vector<FieldChange> fields;  // NEW's key order, then the keys only OLD has in OLD's order
};

struct RecordChanges {
  std::vector<RecordRef> added;       // in NEW's order, positions in NEW
  std::vector<RecordRef> removed;     // in OLD's order, positions in OLD
  std::vector<RecordChange> changed;  // in NEW's order

  bool Empty() const { return added.empty() && removed.empty() && changed.empty(); }
};

enum class DropSourceKind { Character, LuckyBag };

// What one source gives of one item, where the two versions differ: the probability of every entry
// of the source's drop table that names the item, in table order.
struct DropChange {
  DropSourceKind kind = DropSourceKind::Character;
  std::string source;
  std::string item;  // as the drop tables store it (ASCII capitals lowered)
  std::vector<int32_t> oldProbabilities;
  std::vector<int32_t> newProbabilities;
  // Under a drop rule (AddDropChances): each of those entries' chance, on both sides.
  std::vector<double> oldChances;
  std::vector<double> newChances;
};

struct VersionDiff {
  RecordChanges characters;  // the stores' players
  RecordChanges items;       // the stores' items
  std::vector<DropChange> drops;
  bool chances = false;  // the drops carry their chances under a rule

  bool Empty() const { return characters.Empty() && items.Empty() && drops.empty(); }
};

// Compares two loaded data sets.
// - Records pair by name (blocks without a name are left out): the n-th of a name in OLD with the
//   n-th in NEW; the rest are added or removed, each as often as it stands.
// - `code` and `code_gb2312` are the name and are never compared.
// - Drops: the sources are the characters (the first record of a name and the table its first
//   `drop` field names) and then the lucky bags (the first bag of a name and the table it opens
//   into), each in NEW's order and then those only OLD has in OLD's order; for each source, the
//   items of its tables in NEW's table order and then those only OLD's table names.
VersionDiff CompareVersions(const StoreData& oldData, const StoreData& newData);

// Under a drop rule: every drop change gains the chance of each entry on both sides (the source's
// table in that version, read by the rule).
void AddDropChances(VersionDiff& diff, const StoreData& oldData, const StoreData& newData, const DropRule& rule);

}  // namespace tavrel
