/*
 * Indexes which bags and characters hold each lucky bag, then answers for one item by climbing
 * that index. The constructor numbers the characters and bags and links every bag upwards; the
 * queries afterwards only read. Direct takes one level straight from the store's maps, while Reach
 * starts from DirectBags and goes on through upBags_ and upCharacters_. Bags and items are matched
 * with ASCII capitals lowered, characters by their exact name.
 */
#include "views/source_reach.h"

#include <algorithm>
#include <deque>
#include <map>

#include "store/store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// `key` must already have its ASCII capitals lowered, as it is compared exactly with the entry
// names. A table may name the item more than once: entries a 5, b 7, a 9 give 5 and 9 for a.
std::vector<int32_t> Probabilities(const StoreData& store, const std::string& key, int32_t id) {
  std::vector<int32_t> found;
  auto table = store.dropTables.find(id);
  if (table == store.dropTables.end()) return found;
  for (const DropEntry& entry : table->second.entries) {
    if (entry.name == key) found.push_back(entry.probability);
  }
  return found;
}

const std::set<int32_t>* DropIdsOf(const StoreData& store, const std::string& key) {
  auto ids = store.itemDropIds.find(key);
  return ids == store.itemDropIds.end() ? nullptr : &ids->second;
}

}  // namespace

SourceGraph::SourceGraph(const StoreData& store) : store_(store) {
  std::map<std::string, size_t> characters;
  for (const auto& [id, owners] : store_.dropOwners) {
    for (const std::string& name : owners) characters.try_emplace(name, 0);
  }
  for (auto& [name, index] : characters) {
    index = characterNames_.size();
    characterNames_.push_back(name);
  }
  for (const auto& [id, bags] : store_.luckyBagsByDrop) {
    for (const std::string& name : bags) {
      // Spellings that differ only in ASCII capitals share one node, shown under the first one
      // met. The size is read before the push, so it is the index the new name takes.
      if (nodes_.try_emplace(LowerAsciiGbk(name), bagNames_.size()).second) bagNames_.push_back(name);
    }
  }
  upBags_.resize(bagNames_.size());
  upCharacters_.resize(bagNames_.size());
  for (const auto& [key, node] : nodes_) {
    // Here the bag is looked up as an item: the tables naming it lead to its holders. Both `at`
    // calls find their names, since the loops above registered every owner and bag.
    const std::set<int32_t>* ids = DropIdsOf(store_, key);
    if (ids == nullptr) continue;
    for (int32_t id : *ids) {
      if (auto owners = store_.dropOwners.find(id); owners != store_.dropOwners.end()) {
        for (const std::string& name : owners->second) upCharacters_[node].push_back({characters.at(name), id});
      }
      if (auto bags = store_.luckyBagsByDrop.find(id); bags != store_.luckyBagsByDrop.end()) {
        for (const std::string& name : bags->second) upBags_[node].push_back({nodes_.at(LowerAsciiGbk(name)), id});
      }
    }
  }
}

SourceNodes SourceGraph::Direct(const std::string& name, const SourceTracer* tracer) const {
  SourceNodes sources;
  const std::string key = LowerAsciiGbk(name);
  const std::set<int32_t>* ids = DropIdsOf(store_, key);
  if (ids == nullptr) return sources;
  for (int32_t id : *ids) {
    auto owners = store_.dropOwners.find(id);
    if (owners == store_.dropOwners.end()) continue;
    const std::vector<int32_t> probabilities = Probabilities(store_, key, id);
    for (const std::string& owner : owners->second) {
      SourceCharacter& character = sources.droppedBy.emplace_back();
      character.character = owner;
      character.dropId = id;
      character.probabilities = probabilities;
      if (tracer != nullptr) {
        if (const std::vector<PlaceRow>* places = tracer->PlacesOf(owner)) character.maps = *places;
      } else if (const PlayerStruct* record = FindFirstCharacter(store_, owner)) {
        character.maps = CharacterPlaces(store_, *record);
      }
    }
  }
  for (int32_t id : *ids) {
    auto bags = store_.luckyBagsByDrop.find(id);
    if (bags == store_.luckyBagsByDrop.end()) continue;
    const std::vector<int32_t> probabilities = Probabilities(store_, key, id);
    for (const std::string& bagName : bags->second) {
      SourceBag& bag = sources.inBags.emplace_back();
      bag.bag = bagName;
      bag.dropId = id;
      bag.probabilities = probabilities;
      // Only the item itself lies above this level, so a bag closes a cycle just when it is the
      // item.
      bag.cycle = LowerAsciiGbk(bagName) == key;
    }
  }
  return sources;
}

std::vector<size_t> SourceGraph::DirectBags(const std::string& key) const {
  std::vector<size_t> direct;
  const std::set<int32_t>* ids = DropIdsOf(store_, key);
  if (ids == nullptr) return direct;
  for (int32_t id : *ids) {
    auto bags = store_.luckyBagsByDrop.find(id);
    if (bags == store_.luckyBagsByDrop.end()) continue;
    for (const std::string& name : bags->second) {
      const size_t node = nodes_.at(LowerAsciiGbk(name));
      if (std::find(direct.begin(), direct.end(), node) == direct.end()) direct.push_back(node);
    }
  }
  return direct;
}

// Breadth first up from the item, with a queue (no recursion, whatever the depth), never through
// the item itself: every bag met counts, every character of a bag met counts once, and the first
// characters met end the shortest chains.
SourceReach SourceGraph::Reach(const std::string& name, size_t chainLimit) const {
  SourceReach reach;
  const std::string key = LowerAsciiGbk(name);
  const auto self = nodes_.find(key);
  const size_t selfNode = self == nodes_.end() ? kNone : self->second;
  std::vector<size_t> direct = DirectBags(key);
  // A bag may hold itself, and its own node must not start the walk. With kNone nothing is erased,
  // as nodes are numbered below bagNames_.size().
  std::erase(direct, selfNode);
  if (direct.empty()) return reach;
  std::vector<size_t> below(bagNames_.size(), kNone);  // the node a node was reached from; kNone: the item
  std::vector<bool> seen(bagNames_.size(), false);
  std::vector<bool> counted(characterNames_.size(), false);
  if (selfNode != kNone) seen[selfNode] = true;
  std::deque<size_t> queue;
  for (size_t node : direct) {
    seen[node] = true;
    queue.push_back(node);
  }
  while (!queue.empty()) {
    const size_t at = queue.front();
    queue.pop_front();
    ++reach.bags;
    for (const Holder& character : upCharacters_[at]) {
      if (!counted[character.index]) {
        counted[character.index] = true;
        ++reach.characters;
      }
      // Past the limit characters and bags are still counted, so a limit of 0 gives the counts
      // alone. Chains are not deduplicated: a character with two tables naming this bag can end
      // two.
      if (reach.chains.size() == chainLimit) continue;
      SourceChain& chain = reach.chains.emplace_back();
      chain.character = characterNames_[character.index];
      chain.dropId = character.dropId;
      // Say the item is in bag A, A is in bag B, and a character drops B: below[B] is A and
      // below[A] is kNone, so the chain reads B, A.
      for (size_t node = at; node != kNone; node = below[node]) chain.bags.push_back(bagNames_[node]);
    }
    for (const Holder& bag : upBags_[at]) {
      if (seen[bag.index]) continue;
      // Marked when queued, not when taken out, so a bag reached by two routes is queued once and
      // cycles of bags end.
      seen[bag.index] = true;
      below[bag.index] = at;
      queue.push_back(bag.index);
    }
  }
  return reach;
}

}  // namespace tavrel
