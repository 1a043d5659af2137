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
// The item and its counts, then one indented line per character or bag.
void WriteSourcesText(std::ostream& out, const std::string& itemGbk, const SourceNodes& sources);

// {"findings", "counts" (every kind, in the order of the kinds), "messages"}.
JsonValue CheckJson(const std::vector<Finding>& findings, const std::vector<std::string>& messages);
// One line per finding: file:line, kind, subject, detail, separated by tabs; then the counts.
void WriteCheckText(std::ostream& out, const std::vector<Finding>& findings);

}  // namespace tavrel
