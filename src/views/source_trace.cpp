#include "views/source_trace.h"

#include <set>
#include <unordered_set>

#include "store/store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

// Items are known to the drop tables by their names with ASCII capitals lowered; a bag is one
// node of the walk under that key, however its name is written. The walk is depth first, with
// its path in a stack of its own: a chain of bags of any length takes no stack frame per bag.
class SourceWalk {
 public:
  // `deep`: follow each bag to what gives it; else one level only. `tracer`: where the
  // characters' places are looked up, when there is one.
  SourceWalk(const StoreData& store, bool deep, const SourceTracer* tracer)
      : store_(store), deep_(deep), tracer_(tracer) {}

  // Fills `out` with the sources of `key`: the characters of every table naming it, then the bags.
  void Follow(const std::string& key, SourceNodes& out) {
    if (!Open(key, out, false)) return;
    while (!stack_.empty()) Step();
  }

  // path_ holds the keys from the asked item down to the current bag, followed_ every key entered
  // so far.
  void Enter(const std::string& key) {
    path_.insert(key);
    followed_.insert(key);
  }

 private:
  using Bags = std::set<std::string>;

  // A key whose bags are being listed: at table ids[id], at its bag `next`.
  struct Level {
    std::string key;
    SourceNodes* out;  // stays put: nothing is added beside it while the levels below are listed
    const std::set<int32_t>* ids;
    std::set<int32_t>::const_iterator id;
    const Bags* bags = nullptr;  // those of *id, once started
    Bags::const_iterator next;
    std::vector<int32_t> probabilities;  // of the key in table *id
    bool entered = false;                // on the path: leaves it when its level is done
  };

  std::vector<int32_t> Probabilities(const std::string& key, int32_t id) const {
    std::vector<int32_t> found;
    auto table = store_.dropTables.find(id);
    if (table == store_.dropTables.end()) return found;
    for (const DropEntry& entry : table->second.entries) {
      if (entry.name == key) found.push_back(entry.probability);
    }
    return found;
  }

  void AddCharacters(const std::string& key, int32_t id, SourceNodes& out) const {
    auto owners = store_.dropOwners.find(id);
    if (owners == store_.dropOwners.end()) return;
    const std::vector<int32_t> probabilities = Probabilities(key, id);
    for (const std::string& name : owners->second) {
      SourceCharacter& character = out.droppedBy.emplace_back();
      character.character = name;
      character.dropId = id;
      character.probabilities = probabilities;
      if (tracer_ != nullptr) {
        if (const std::vector<PlaceRow>* places = tracer_->PlacesOf(name)) character.maps = *places;
      } else if (const PlayerStruct* record = FindFirstCharacter(store_, name)) {
        character.maps = CharacterPlaces(store_, *record);
      }
    }
  }

  // The characters of `key` into `out`, and a level for its bags; false when no table names it.
  bool Open(const std::string& key, SourceNodes& out, bool entered) {
    auto ids = store_.itemDropIds.find(key);
    if (ids == store_.itemDropIds.end()) return false;
    for (int32_t id : ids->second) AddCharacters(key, id, out);
    Level& level = stack_.emplace_back();
    level.key = key;
    level.out = &out;
    level.ids = &ids->second;
    level.id = ids->second.begin();
    level.entered = entered;
    return true;
  }

  // One bag of the innermost level, or the end of one of its tables, or of the level.
  void Step() {
    Level& level = stack_.back();
    if (level.id == level.ids->end()) {
      if (level.entered) path_.erase(level.key);
      stack_.pop_back();
      return;
    }
    if (level.bags == nullptr) {
      auto bags = store_.luckyBagsByDrop.find(*level.id);
      if (bags == store_.luckyBagsByDrop.end()) {
        ++level.id;
        return;
      }
      level.bags = &bags->second;
      level.next = bags->second.begin();
      level.probabilities = Probabilities(level.key, *level.id);
    }
    if (level.next == level.bags->end()) {
      ++level.id;
      level.bags = nullptr;
      return;
    }
    const std::string& name = *level.next++;
    SourceBag& bag = level.out->inBags.emplace_back();
    bag.bag = name;
    bag.dropId = *level.id;
    bag.probabilities = level.probabilities;
    std::string bagKey = LowerAsciiGbk(name);
    if (path_.contains(bagKey)) {
      bag.cycle = true;
    } else if (!deep_) {
      return;
    } else if (followed_.contains(bagKey)) {
      bag.repeat = true;
    } else {
      Enter(bagKey);
      // `level` is not used past this point: Open may move the levels.
      if (!Open(bagKey, bag.sources, true)) path_.erase(bagKey);
    }
  }

  const StoreData& store_;
  bool deep_;
  const SourceTracer* tracer_;
  std::vector<Level> stack_;
  std::unordered_set<std::string> path_;
  std::unordered_set<std::string> followed_;
};

}  // namespace

namespace {

SourcesAnswer Trace(const StoreData& store, const std::string& name, const SourceTracer* tracer) {
  SourcesAnswer answer;
  const std::string key = LowerAsciiGbk(name);
  answer.found = store.itemsByName.contains(name) || store.itemDropIds.contains(key);
  if (!answer.found) return answer;
  SourceWalk walk(store, true, tracer);
  walk.Enter(key);
  walk.Follow(key, answer.sources);
  return answer;
}

}  // namespace

SourcesAnswer TraceItemSources(const StoreData& store, const std::string& name) { return Trace(store, name, nullptr); }

SourceTracer::SourceTracer(const StoreData& store) : store_(store) {
  // Only the characters that own a drop table can be a source.
  for (const auto& [id, owners] : store.dropOwners) {
    for (const std::string& name : owners) places_.try_emplace(name);
  }
  for (const PlayerStruct& character : store.players) {
    auto found = places_.find(character.name);
    if (found != places_.end() && !found->second) found->second = CharacterPlaces(store, character);
  }
}

SourcesAnswer SourceTracer::Trace(const std::string& name) const { return tavrel::Trace(store_, name, this); }

const std::vector<PlaceRow>* SourceTracer::PlacesOf(const std::string& name) const {
  auto found = places_.find(name);
  return found == places_.end() || !found->second ? nullptr : &*found->second;
}

SourceNodes TraceDirectSources(const StoreData& store, const std::string& name, const std::vector<std::string>& path) {
  SourceNodes sources;
  const std::string key = LowerAsciiGbk(name);
  SourceWalk walk(store, false, nullptr);
  walk.Enter(key);
  for (const std::string& above : path) walk.Enter(above);
  walk.Follow(key, sources);
  return sources;
}

SourceNodes::~SourceNodes() {
  // The bags below are taken apart here, one level after another, each emptied of its own bags
  // before it goes: no destructor below this one has any bag left to take apart.
  std::vector<SourceBag> pending = std::move(inBags);
  while (!pending.empty()) {
    SourceBag bag = std::move(pending.back());
    pending.pop_back();
    for (SourceBag& below : bag.sources.inBags) pending.push_back(std::move(below));
    bag.sources.inBags.clear();
  }
}

size_t CountSourceNodes(const SourceNodes& sources) {
  size_t count = 0;
  std::vector<const SourceNodes*> pending{&sources};
  while (!pending.empty()) {
    const SourceNodes* nodes = pending.back();
    pending.pop_back();
    count += nodes->droppedBy.size() + nodes->inBags.size();
    for (const SourceBag& bag : nodes->inBags) pending.push_back(&bag.sources);
  }
  return count;
}

}  // namespace tavrel
