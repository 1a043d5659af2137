#include "views/source_reach.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>

#include "store/store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

std::vector<int32_t> Probabilities(const std::string& key, int32_t id) {
  std::vector<int32_t> found;
  auto table = g_dropTables.find(id);
  if (table == g_dropTables.end()) return found;
  for (const DropEntry& entry : table->second.entries) {
    if (entry.name == key) found.push_back(entry.probability);
  }
  return found;
}

const std::set<int32_t>* DropIdsOf(const std::string& key) {
  auto ids = g_itemDropIds.find(key);
  return ids == g_itemDropIds.end() ? nullptr : &ids->second;
}

void Set(std::vector<uint64_t>& bits, size_t base, size_t i) { bits[base + i / 64] |= uint64_t{1} << (i % 64); }
bool Has(const std::vector<uint64_t>& bits, size_t base, size_t i) {
  return (bits[base + i / 64] >> (i % 64) & 1) != 0;
}

}  // namespace

SourceGraph::SourceGraph() {
  std::map<std::string, size_t> characters;
  for (const auto& [id, owners] : g_dropOwners) {
    for (const std::string& name : owners) characters.try_emplace(name, 0);
  }
  for (auto& [name, index] : characters) {
    index = characterNames_.size();
    characterNames_.push_back(name);
  }
  for (const auto& [id, bags] : g_luckyBagsByDrop) {
    for (const std::string& name : bags) {
      if (nodes_.try_emplace(LowerAsciiGbk(name), bagNames_.size()).second) bagNames_.push_back(name);
    }
  }
  upBags_.resize(bagNames_.size());
  upCharacters_.resize(bagNames_.size());
  for (const auto& [key, node] : nodes_) {
    const std::set<int32_t>* ids = DropIdsOf(key);
    if (ids == nullptr) continue;
    for (int32_t id : *ids) {
      if (auto owners = g_dropOwners.find(id); owners != g_dropOwners.end()) {
        for (const std::string& name : owners->second) upCharacters_[node].push_back({characters.at(name), id});
      }
      if (auto bags = g_luckyBagsByDrop.find(id); bags != g_luckyBagsByDrop.end()) {
        for (const std::string& name : bags->second) upBags_[node].push_back({nodes_.at(LowerAsciiGbk(name)), id});
      }
    }
  }
  bagWords_ = (bagNames_.size() + 63) / 64;
  characterWords_ = (characterNames_.size() + 63) / 64;
  bagSets_.assign(bagNames_.size() * bagWords_, 0);
  characterSets_.assign(bagNames_.size() * characterWords_, 0);
  for (size_t node = 0; node < bagNames_.size(); ++node) Closure(node);
}

// Every bag that leads to `node` (itself included), and the characters whose tables hold one of
// them, walked with a queue: no recursion, whatever the depth.
void SourceGraph::Closure(size_t node) {
  const size_t bagBase = node * bagWords_;
  const size_t characterBase = node * characterWords_;
  std::deque<size_t> queue{node};
  Set(bagSets_, bagBase, node);
  while (!queue.empty()) {
    const size_t at = queue.front();
    queue.pop_front();
    for (const Holder& character : upCharacters_[at]) Set(characterSets_, characterBase, character.index);
    for (const Holder& bag : upBags_[at]) {
      if (Has(bagSets_, bagBase, bag.index)) continue;
      Set(bagSets_, bagBase, bag.index);
      queue.push_back(bag.index);
    }
  }
}

SourceNodes SourceGraph::Direct(const std::string& name, const SourceTracer* tracer) const {
  SourceNodes sources;
  const std::string key = LowerAsciiGbk(name);
  const std::set<int32_t>* ids = DropIdsOf(key);
  if (ids == nullptr) return sources;
  for (int32_t id : *ids) {
    auto owners = g_dropOwners.find(id);
    if (owners == g_dropOwners.end()) continue;
    const std::vector<int32_t> probabilities = Probabilities(key, id);
    for (const std::string& owner : owners->second) {
      SourceCharacter& character = sources.droppedBy.emplace_back();
      character.character = owner;
      character.dropId = id;
      character.probabilities = probabilities;
      if (tracer != nullptr) {
        if (const std::vector<PlaceRow>* places = tracer->PlacesOf(owner)) character.maps = *places;
      } else if (const PlayerStruct* record = FindFirstCharacter(owner)) {
        character.maps = CharacterPlaces(*record);
      }
    }
  }
  for (int32_t id : *ids) {
    auto bags = g_luckyBagsByDrop.find(id);
    if (bags == g_luckyBagsByDrop.end()) continue;
    const std::vector<int32_t> probabilities = Probabilities(key, id);
    for (const std::string& name : bags->second) {
      SourceBag& bag = sources.inBags.emplace_back();
      bag.bag = name;
      bag.dropId = id;
      bag.probabilities = probabilities;
      bag.cycle = LowerAsciiGbk(name) == key;
    }
  }
  return sources;
}

std::vector<size_t> SourceGraph::DirectBags(const std::string& key) const {
  std::vector<size_t> direct;
  const std::set<int32_t>* ids = DropIdsOf(key);
  if (ids == nullptr) return direct;
  for (int32_t id : *ids) {
    auto bags = g_luckyBagsByDrop.find(id);
    if (bags == g_luckyBagsByDrop.end()) continue;
    for (const std::string& name : bags->second) {
      const size_t node = nodes_.at(LowerAsciiGbk(name));
      if (std::find(direct.begin(), direct.end(), node) == direct.end()) direct.push_back(node);
    }
  }
  return direct;
}

SourceReach SourceGraph::Reach(const std::string& name, size_t chainLimit) const {
  SourceReach reach;
  const std::string key = LowerAsciiGbk(name);
  // A bag of the item's own name is the item: it does not lead to itself.
  const auto self = nodes_.find(key);
  const size_t selfNode = self == nodes_.end() ? kNone : self->second;
  std::vector<size_t> direct = DirectBags(key);
  std::erase(direct, selfNode);
  if (direct.empty()) return reach;
  // The union of the direct bags' closures; where the item is itself a bag that one of them
  // leads from, a walk that does not pass through the item instead.
  std::vector<uint64_t> bags(bagWords_, 0);
  std::vector<uint64_t> characters(characterWords_, 0);
  for (size_t node : direct) {
    for (size_t w = 0; w < bagWords_; ++w) bags[w] |= bagSets_[node * bagWords_ + w];
    for (size_t w = 0; w < characterWords_; ++w) characters[w] |= characterSets_[node * characterWords_ + w];
  }
  if (selfNode != kNone && Has(bags, 0, selfNode)) {
    std::fill(bags.begin(), bags.end(), 0);
    std::fill(characters.begin(), characters.end(), 0);
    Set(bags, 0, selfNode);
    std::deque<size_t> queue;
    for (size_t node : direct) {
      if (!Has(bags, 0, node)) queue.push_back(node);
      Set(bags, 0, node);
    }
    while (!queue.empty()) {
      const size_t at = queue.front();
      queue.pop_front();
      for (const Holder& character : upCharacters_[at]) Set(characters, 0, character.index);
      for (const Holder& bag : upBags_[at]) {
        if (Has(bags, 0, bag.index)) continue;
        Set(bags, 0, bag.index);
        queue.push_back(bag.index);
      }
    }
    bags[selfNode / 64] &= ~(uint64_t{1} << (selfNode % 64));
  }
  for (uint64_t word : bags) reach.bags += static_cast<size_t>(std::popcount(word));
  for (uint64_t word : characters) reach.characters += static_cast<size_t>(std::popcount(word));
  if (chainLimit == 0) return reach;
  // Breadth first up from the item: the first characters met end the shortest chains.
  std::vector<size_t> below(bagNames_.size(), kNone);  // the node a node was reached from; kNone: the item
  std::vector<bool> seen(bagNames_.size(), false);
  if (selfNode != kNone) seen[selfNode] = true;
  std::deque<size_t> queue;
  for (size_t node : direct) {
    seen[node] = true;
    queue.push_back(node);
  }
  while (!queue.empty() && reach.chains.size() < chainLimit) {
    const size_t at = queue.front();
    queue.pop_front();
    for (const Holder& character : upCharacters_[at]) {
      if (reach.chains.size() == chainLimit) break;
      SourceChain& chain = reach.chains.emplace_back();
      chain.character = characterNames_[character.index];
      chain.dropId = character.dropId;
      for (size_t node = at; node != kNone; node = below[node]) chain.bags.push_back(bagNames_[node]);
    }
    for (const Holder& bag : upBags_[at]) {
      if (seen[bag.index]) continue;
      seen[bag.index] = true;
      below[bag.index] = at;
      queue.push_back(bag.index);
    }
  }
  return reach;
}

}  // namespace tavrel
