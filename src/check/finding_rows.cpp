/*
 * Turns findings into list rows, one for each in the order given, and into the caption above them,
 * with kind labels taken from the check's own table.
 */
#include "check/finding_rows.h"

#include "platform/text_codec.h"

namespace tavrel {

std::vector<FindingRow> FindingRows(const std::vector<Finding>& findings) {
  std::vector<FindingRow> rows;
  rows.reserve(findings.size());
  for (const Finding& f : findings) {
    rows.push_back({FindingKindLabel(f.kind), f.file + ":" + std::to_string(f.line), f.subject, f.detail});
  }
  return rows;
}

std::string FindingCountsCaption(const std::vector<Finding>& findings) {
  if (findings.empty()) return GbkText("没有发现问题");
  std::string text = GbkText("共 ") + std::to_string(findings.size()) + GbkText(" 项：");
  const auto counts = CountFindings(findings);
  bool first = true;
  // The index doubles as the kind's enum value, because CountFindings tallies by it; kinds with 3
  // and 1 findings follow a total of 4.
  for (size_t k = 0; k < counts.size(); ++k) {
    if (counts[k] == 0) continue;
    if (!first) text += GbkText("，");
    first = false;
    text += FindingKindLabel(static_cast<FindingKind>(k)) + " " + std::to_string(counts[k]);
  }
  return text;
}

}  // namespace tavrel
