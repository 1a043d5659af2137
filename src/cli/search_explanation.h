#pragma once
// How each name a search listed matched, as find-character and find-item say it: after the name
// with --explain ("铁甲<TAB>pinyin: tie jia"), and as the "matches" array of --json.
#include <string>
#include <vector>

#include "cli/cli_sections.h"
#include "publish/json_writer.h"
#include "views/name_lists.h"

namespace tavrel {

// UTF-8.
struct SearchMatchText {
  std::string name;
  std::string match;    // text, traditional, pinyin, initials
  std::string reading;  // the simplified query, or the readings of the matched run; may be empty
};

SearchMatchText DescribeMatch(const FoundName& found);

// `content` (one row per name listed, in the order of `matches`) with a second cell per row:
// "text", "traditional: 僵尸", "pinyin: tie jia", "initials: jiang shi".
SectionContent ExplainedSection(SectionContent content, const std::vector<SearchMatchText>& matches);

// [{"name": ..., "match": ..., "reading": ...}, ...]
JsonValue MatchesJson(const std::vector<SearchMatchText>& matches);

}  // namespace tavrel
