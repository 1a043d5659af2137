#pragma once
// What the last load saw in the files that the thirteen containers do not keep: the lines a
// reader dropped or could not use, and where the first item file's records end. The data check
// reads them, so it finds these faults without reading the files again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

struct LoadFacts {
  // A drop line whose id was already seen: dropped whole.
  struct DropLine {
    int32_t id = 0;
    int32_t line = 0;
    bool operator==(const DropLine&) const = default;
  };
  // An entry whose probability is 0 or less, or no decimal number.
  struct Probability {
    int32_t line = 0;
    std::string name;  // as stored
    std::string text;  // as written (Big5)
    bool operator==(const Probability&) const = default;
  };
  // A placement line and the map number it names.
  struct MapLine {
    const char* path = nullptr;  // a literal: "data/monstermap.txt" or "data/army.txt"
    int32_t line = 0;
    int32_t map = 0;
    bool operator==(const MapLine&) const = default;
  };

  std::vector<DropLine> duplicateDropLines;   // in line order
  std::vector<Probability> badProbabilities;  // in line order
  std::vector<MapLine> mapLines;              // data/monstermap.txt's, then data/army.txt's
  // Where the records of data/item.txt end in the store's luckyBags and items (the rest are
  // item2.txt's); SIZE_MAX when it was not read.
  size_t luckyBagsOfFirstFile = SIZE_MAX;
  size_t itemsOfFirstFile = SIZE_MAX;

  void clear() { *this = LoadFacts{}; }
  bool operator==(const LoadFacts&) const = default;
};

}  // namespace tavrel
