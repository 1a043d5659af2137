/*
 * Appends what the readers report to the LoadFacts it was given, which must outlive it; nothing
 * here clears earlier entries.
 */
#include "loading/load_facts_recorder.h"

#include <string>

#include "store/text_helpers.h"

namespace tavrel {

void LoadFactsRecorder::DuplicateDropId(int32_t id, int32_t line) { facts_.duplicateDropLines.push_back({id, line}); }

void LoadFactsRecorder::DropProbability(int32_t line, std::string_view name, std::string_view text, int32_t value) {
  // A text that is no decimal number, such as "12x", is kept even with a positive value.
  if (value > 0 && IsDecimalNumber(text)) return;
  facts_.badProbabilities.push_back({line, std::string(name), std::string(text)});
}

void LoadFactsRecorder::MapNumber(const char* path, int32_t line, int32_t map) {
  facts_.mapLines.push_back({path, line, map});
}

void LoadFactsRecorder::ItemFileRead(const char* path, bool luckyBagPass, size_t end) {
  // The string_view compares characters; == on the bare pointers would compare addresses.
  if (std::string_view(path) != "data/item.txt") return;
  (luckyBagPass ? facts_.luckyBagsOfFirstFile : facts_.itemsOfFirstFile) = end;
}

}  // namespace tavrel
