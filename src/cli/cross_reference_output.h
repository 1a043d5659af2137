#pragma once
// What `sources` and `check` print: JSON by the documented contract, or text for a person.
#include <ostream>
#include <string>
#include <vector>

#include "check/data_check.h"
#include "publish/json_writer.h"
#include "views/source_trace.h"

namespace tavrel {

// {"item", "dropped_by", "in_bags", "messages"}; texts in UTF-8.
JsonValue SourcesJson(const std::string& itemGbk, const SourceNodes& sources, const std::vector<std::string>& messages);
// The item and its counts, then one indented line per character or bag: at most
// kSourceLinesPerLevel characters and as many bags of each level (a bag left out takes what lies
// below it along) and `levels` levels, then a line saying how many were left out and how to see
// them all.
inline constexpr size_t kSourceLinesPerLevel = 12;
inline constexpr int kSourceTextLevels = 10;  // without --depth
void WriteSourcesText(std::ostream& out, const std::string& itemGbk, const SourceNodes& sources,
                      int levels = kSourceTextLevels);

// {"findings", "counts" (every kind, in the order of the kinds), "messages"}.
JsonValue CheckJson(const std::vector<Finding>& findings, const std::vector<std::string>& messages);
// One line per finding: file:line, kind, subject, detail, separated by tabs; then the counts.
void WriteCheckText(std::ostream& out, const std::vector<Finding>& findings);

}  // namespace tavrel
