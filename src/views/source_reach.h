#pragma once
// Where an item comes from, in an answer whose size does not grow with the depth of the lucky
// bags: who gives it directly (characters and bags whose tables name it), and through bags at any
// depth how many characters and bags lead to it, with the few shortest chains.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "views/source_trace.h"

namespace tavrel {

// A character whose drop table holds the first bag, which holds the next, ..., whose last holds
// the item.
struct SourceChain {
  std::string character;          // GBK
  int32_t dropId = 0;             // the character's table
  std::vector<std::string> bags;  // GBK names, from the character's bag down to the item's
};

struct SourceReach {
  size_t characters = 0;            // distinct characters that give the item through one bag or more
  size_t bags = 0;                  // distinct bags that hold the item, at any depth
  std::vector<SourceChain> chains;  // the shortest, fewest bags first, at most the asked number
};

// The bags of a loaded store as a graph, built once (the web site asks it for every item): each
// bag with the bags and characters whose tables name it. An answer walks the bags that lead to the
// item, once each. The store must outlive the graph and not change while it is in use; several
// threads may ask it at once.
class SourceGraph {
 public:
  explicit SourceGraph(const StoreData& store);

  // The characters and bags whose tables name the item `name` (GBK), as TraceDirectSources
  // gives them, the characters' places from `tracer` when there is one.
  SourceNodes Direct(const std::string& name, const SourceTracer* tracer = nullptr) const;

  // Through bags at any depth; `chainLimit` chains at most.
  SourceReach Reach(const std::string& name, size_t chainLimit) const;

 private:
  struct Holder {
    size_t index;  // of a bag node, or of a character
    int32_t dropId;
  };
  std::vector<size_t> DirectBags(const std::string& key) const;

  const StoreData& store_;
  std::unordered_map<std::string, size_t> nodes_;  // a bag's key (ASCII capitals lowered): its node
  std::vector<std::string> bagNames_;              // per node: the first name of the key
  std::vector<std::string> characterNames_;
  std::vector<std::vector<Holder>> upBags_;        // per node: the bags whose tables name it
  std::vector<std::vector<Holder>> upCharacters_;  // per node: the characters whose tables name it
};

}  // namespace tavrel
