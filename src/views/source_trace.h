#pragma once
// Where an item comes from: the characters whose drop tables list it, and the lucky bags whose
// tables list it, each bag followed the same way to any depth.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "views/character_places.h"

namespace tavrel {

struct SourceCharacter {
  std::string character;
  int32_t dropId = 0;
  std::vector<int32_t> probabilities;  // of every entry of the table naming the item, in table order
  std::vector<PlaceRow> maps;          // the places the character detail of that name shows
};

struct SourceBag;

// An answer may nest as deep as the bags do (100,000 bags and more): it is moved, never copied,
// and taken apart without a stack frame per level.
struct SourceNodes {
  std::vector<SourceCharacter> droppedBy;
  std::vector<SourceBag> inBags;

  SourceNodes() = default;
  SourceNodes(SourceNodes&&) noexcept = default;
  SourceNodes& operator=(SourceNodes&&) noexcept = default;
  SourceNodes(const SourceNodes&) = delete;
  SourceNodes& operator=(const SourceNodes&) = delete;
  ~SourceNodes();
};

struct SourceBag {
  std::string bag;
  int32_t dropId = 0;
  std::vector<int32_t> probabilities;
  bool cycle = false;   // the bag is already on the path from the asked item down to here
  bool repeat = false;  // the bag was already followed earlier in this answer
  SourceNodes sources;  // empty when `cycle` or `repeat`
};

struct SourcesAnswer {
  bool found = false;  // the name is an item, or some drop table names it
  SourceNodes sources;
};

// The sources of the item `name` (GBK). For every id of the item's drop tables, ascending: the
// characters that drop from it, then (after all characters) the lucky bags that open into it, each
// bag followed depth first (the walk keeps its path on the heap, so any depth is taken). Each bag
// is followed once per answer: a bag met again on its own path is marked `cycle`, one followed before elsewhere
// `repeat`, both with nothing below them.
SourcesAnswer TraceItemSources(const StoreData& store, const std::string& name);

// One level of the same walk, for a tree built as its branches are opened: the characters and the
// bags whose tables name the item `name`, in the same order, with nothing below the bags. A bag
// whose key (its name with ASCII capitals lowered) is in `path` (the item and the bags above it)
// is marked `cycle`.
SourceNodes TraceDirectSources(const StoreData& store, const std::string& name,
                               const std::vector<std::string>& path = {});

// Traces the sources of many items over one loaded store (the web site traces every item): the
// first record and places of each character are looked up once, not once per item. The answers
// are those of TraceItemSources. The store must outlive it and not change while it is in use.
class SourceTracer {
 public:
  explicit SourceTracer(const StoreData& store);
  SourcesAnswer Trace(const std::string& name) const;
  // The places of the first character named `name` (GBK); null when no character has the name.
  const std::vector<PlaceRow>* PlacesOf(const std::string& name) const;

 private:
  const StoreData& store_;
  // Every owner of a drop table: the places of its first record, nothing without a record.
  std::unordered_map<std::string, std::optional<std::vector<PlaceRow>>> places_;
};

// The number of characters and bags in the answer, at every depth.
size_t CountSourceNodes(const SourceNodes& sources);

}  // namespace tavrel
