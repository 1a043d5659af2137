#pragma once
// The data check: what in the game files silently breaks drops and look-ups. It runs over the
// store and what its load saw (its `facts`: the lines the containers forget), and reads the files'
// raw bytes only to find text that is not Big5. It changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"
#include "store/text_helpers.h"  // IsDecimalNumber, which the check's rule for probabilities is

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

// Every finding over `store` and what its load saw (its `facts`), ordered by file, then line
// (findings of one line in the order of the kinds, then as found). `folder` is the game folder it
// was loaded from: the files' raw bytes are read there.
std::vector<Finding> CheckData(const StoreData& store, const std::filesystem::path& folder);

// How many findings there are of each kind, in the order of FindingKind.
std::array<size_t, kFindingKindCount> CountFindings(const std::vector<Finding>& findings);

}  // namespace tavrel
