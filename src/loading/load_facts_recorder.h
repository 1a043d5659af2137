#pragma once
// The observer every load is watched by: it keeps what the readers see in a LoadFacts.
#include "loading/load_observer.h"
#include "store/load_facts.h"

namespace tavrel {

class LoadFactsRecorder : public LoadObserver {
 public:
  explicit LoadFactsRecorder(LoadFacts& facts) : facts_(facts) {}

  void DuplicateDropId(int32_t id, int32_t line) override;
  // Keeps only the probabilities that are 0 or less, or no decimal number.
  void DropProbability(int32_t line, std::string_view name, std::string_view text, int32_t value) override;
  void MapNumber(const char* path, int32_t line, int32_t map) override;
  void ItemFileRead(const char* path, bool luckyBagPass, size_t end) override;

 private:
  LoadFacts& facts_;
};

}  // namespace tavrel
