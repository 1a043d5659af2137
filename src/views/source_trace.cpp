#include "views/source_trace.h"

#include <set>
#include <unordered_set>

#include "store/store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

// Items are known to the drop tables by their names with ASCII capitals lowered; a bag is one
// node of the walk under that key, however its name is written.
class SourceWalk {
 public:
  // `deep`: follow each bag to what gives it; else one level only. `tracer`: where the
  // characters' places are looked up, when there is one.
  SourceWalk(const StoreData& store, bool deep, const SourceTracer* tracer)
      : store_(store), deep_(deep), tracer_(tracer) {}

  void Follow(const std::string& key, SourceNodes& out) {
    auto ids = store_.itemDropIds.find(key);
    if (ids == store_.itemDropIds.end()) return;
    for (int32_t id : ids->second) AddCharacters(key, id, out);
    for (int32_t id : ids->second) AddBags(key, id, out);
  }

  void Enter(const std::string& key) {
    path_.insert(key);
    followed_.insert(key);
  }

 private:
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

  void AddBags(const std::string& key, int32_t id, SourceNodes& out) {
    auto bags = store_.luckyBagsByDrop.find(id);
    if (bags == store_.luckyBagsByDrop.end()) return;
    const std::vector<int32_t> probabilities = Probabilities(key, id);
    for (const std::string& name : bags->second) {
      SourceBag& bag = out.inBags.emplace_back();
      bag.bag = name;
      bag.dropId = id;
      bag.probabilities = probabilities;
      const std::string bagKey = LowerAsciiGbk(name);
      if (path_.contains(bagKey)) {
        bag.cycle = true;
      } else if (!deep_) {
        continue;
      } else if (followed_.contains(bagKey)) {
        bag.repeat = true;
      } else {
        Enter(bagKey);
        Follow(bagKey, bag.sources);
        path_.erase(bagKey);
      }
    }
  }

  const StoreData& store_;
  bool deep_;
  const SourceTracer* tracer_;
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

size_t CountSourceNodes(const SourceNodes& sources) {
  size_t count = sources.droppedBy.size() + sources.inBags.size();
  for (const SourceBag& bag : sources.inBags) count += CountSourceNodes(bag.sources);
  return count;
}

}  // namespace tavrel
