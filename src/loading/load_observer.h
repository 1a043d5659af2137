#pragma once
// What the readers see but do not keep in the store, told to whoever asks for it: the data check
// watches a load through this to learn the lines that the store forgets (a drop line dropped for
// its repeated id, a probability's text, the map number of each placement line, where the first
// item file's items end). The load keeps them with the store it fills (its `facts`, through
// LoadFactsRecorder).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrel {

class LoadObserver {
 public:
  virtual ~LoadObserver() = default;

  // data/DROPITEM.TXT: the drop line `line` repeats the id `id` and was dropped whole.
  virtual void DuplicateDropId(int32_t id, int32_t line) = 0;
  // data/DROPITEM.TXT: an entry of the table on `line`, its name as stored (simplified GBK, ASCII
  // capitals lowered) and its probability as written (trimmed) and as read.
  virtual void DropProbability(int32_t line, std::string_view name, std::string_view text, int32_t value) = 0;
  // data/monstermap.txt or data/army.txt (`path`): the map number that `line` places characters on.
  virtual void MapNumber(const char* path, int32_t line, int32_t map) = 0;
  // The item reader finished `path` in the lucky-bag pass (`luckyBagPass`) or the item pass; the
  // records it had stored by then end at `end` in the store's luckyBags or items.
  virtual void ItemFileRead(const char* path, bool luckyBagPass, size_t end) = 0;
};

}  // namespace tavrel
