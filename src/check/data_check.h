#pragma once
// The data check: what in the game files silently breaks drops and look-ups. It runs over the
// store after a load watched by a DataCheckRecorder (the lines the store forgets), and re-reads
// raw bytes only to find text that is not Big5.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loading/load_observer.h"

namespace tavrel {

enum class FindingKind {
  UndecodableText,
  UnknownItem,
  MissingDropTable,
  DuplicateDropId,
  DuplicateName,
  UnnamedBlock,
  UnknownMap,
  UnknownOffice,
  UnusedDropTable,
  BadProbability,
};
inline constexpr size_t kFindingKindCount = 10;

// "undecodable_text", ... as scripts read them.
std::string_view FindingKindName(FindingKind kind);
// The kind as a person reads it, in GBK ("无法解码的文字", ...).
const std::string& FindingKindLabel(FindingKind kind);

struct Finding {
  FindingKind kind = FindingKind::UndecodableText;
  std::string file;     // as the reader opens it: data/DROPITEM.TXT
  int32_t line = 0;     // physical line, from 1
  std::string subject;  // GBK
  std::string detail;   // GBK
};

// Watches a load (see SetLoadObserver) for the facts of the check that the store does not keep.
class DataCheckRecorder : public LoadObserver {
 public:
  struct DropLine {
    int32_t id = 0;
    int32_t line = 0;
  };
  struct Probability {
    int32_t line = 0;
    std::string name;  // as stored
    std::string text;  // as written (Big5)
  };
  struct MapLine {
    const char* path = nullptr;
    int32_t line = 0;
    int32_t map = 0;
  };

  void DuplicateDropId(int32_t id, int32_t line) override;
  void DropProbability(int32_t line, std::string_view name, std::string_view text, int32_t value) override;
  void MapNumber(const char* path, int32_t line, int32_t map) override;
  void ItemFileRead(const char* path, bool luckyBagPass, size_t end) override;

  std::vector<DropLine> duplicateDropLines;
  std::vector<Probability> badProbabilities;  // only those that are 0 or less, or not decimal
  std::vector<MapLine> mapLines;
  // Where the records of data/item.txt end in g_luckyBags and g_items (the rest are item2.txt's).
  size_t luckyBagsOfFirstFile = SIZE_MAX;
  size_t itemsOfFirstFile = SIZE_MAX;
};

// While it lives, `recorder` watches every load.
class WatchedLoad {
 public:
  explicit WatchedLoad(DataCheckRecorder& recorder) : previous_(SetLoadObserver(&recorder)) {}
  ~WatchedLoad() { SetLoadObserver(previous_); }
  WatchedLoad(const WatchedLoad&) = delete;
  WatchedLoad& operator=(const WatchedLoad&) = delete;

 private:
  LoadObserver* previous_;
};

// Every finding over the store and what `recorder` saw of the load that filled it, ordered by
// file, then line (findings of one line in the order of the kinds, then as found).
std::vector<Finding> CheckData(const DataCheckRecorder& recorder);

// How many findings there are of each kind, in the order of FindingKind.
std::array<size_t, kFindingKindCount> CountFindings(const std::vector<Finding>& findings);

// A text is a decimal number: an optional sign and one or more digits, nothing else.
bool IsDecimalNumber(std::string_view text);

}  // namespace tavrel
