#pragma once
// The `key = value` entries of the block a reader has open. The list keeps its strings from one
// block to the next and assigns new text into them, so reading a block allocates nothing once the
// list has grown to the file's longest block; each stored record then gets its own exact-size copy
// of their texts, in one block.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/field_list.h"

class EntryList {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Forgets the entries; their strings keep their storage for the next block.
  void Clear() { used_ = 0; }

  // Appends an entry with the key `key` and an empty value, which the caller fills in place.
  Entry& Add(std::string_view key) {
    if (used_ == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[used_++];
    entry.first.assign(key);
    entry.second.clear();
    return entry;
  }

  Entry& Add(std::string_view key, std::string_view value) {
    Entry& entry = Add(key);
    entry.second.assign(value);
    return entry;
  }

  size_t size() const { return used_; }

  // `fields` (empty) becomes a copy of the entries, in one block of exactly their size.
  void CopyTo(FieldList& fields) const {
    CopyTo(fields, [](size_t, const std::string& value) -> std::string_view { return value; });
  }

  // The same with each value as `value(index, value)` gives it (a view valid until the next call).
  // The room is the entries' own size, which fits values that do not grow.
  template <typename ValueOf>
  void CopyTo(FieldList& fields, ValueOf&& value) const {
    size_t bytes = 0;
    for (size_t i = 0; i < used_; ++i) bytes += entries_[i].first.size() + entries_[i].second.size();
    fields.reserve(used_, bytes);
    for (size_t i = 0; i < used_; ++i) fields.emplace_back(entries_[i].first, value(i, entries_[i].second));
  }

 private:
  std::vector<Entry> entries_;
  size_t used_ = 0;
};
