/*
 * Converts search matches from the store's GBK to UTF-8 once, in DescribeMatch; the table cells
 * and the JSON array are then both built from those texts.
 */
#include "cli/search_explanation.h"

#include "platform/text_codec.h"

namespace tavrel {

SearchMatchText DescribeMatch(const FoundName& found) {
  return {GbkToUtf8(*found.name), MatchKindWord(found.match.kind), GbkToUtf8(found.match.reading)};
}

SectionContent ExplainedSection(SectionContent content, const std::vector<SearchMatchText>& matches) {
  // Stops at the shorter of the two lists, so a row without a match keeps its cells and a surplus
  // match is ignored.
  for (size_t row = 0; row < content.rows.size() && row < matches.size(); ++row) {
    const SearchMatchText& match = matches[row];
    content.rows[row].push_back(match.reading.empty() ? match.match : match.match + ": " + match.reading);
  }
  return content;
}

JsonValue MatchesJson(const std::vector<SearchMatchText>& matches) {
  JsonValue array = JsonValue::Array();
  for (const SearchMatchText& match : matches) {
    JsonValue entry = JsonValue::Object();
    entry.Set("name", JsonValue::String(match.name));
    entry.Set("match", JsonValue::String(match.match));
    // Written even when empty, so every entry has the same three keys.
    entry.Set("reading", JsonValue::String(match.reading));
    array.Append(std::move(entry));
  }
  return array;
}

}  // namespace tavrel
