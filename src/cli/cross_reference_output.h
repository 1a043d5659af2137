#pragma once
// What `sources` and `check` print: JSON by the documented contract, or text for a person.
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/data_check.h"
#include "check/drop_rule_findings.h"
#include "publish/json_writer.h"
#include "store/store.h"
#include "views/drop_rule.h"
#include "views/source_trace.h"

namespace tavrel {

// Under a drop rule: the chance of each entry of a table that names the item, in table order (as
// "probabilities" lists their numbers).
class EntryChanceFinder {
 public:
  EntryChanceFinder(const StoreData& store, const DropRule& rule, const std::string& itemGbk);
  const std::vector<double>& Of(int32_t dropId) const;

 private:
  const StoreData& store_;
  DropRule rule_;
  std::string key_;
  mutable std::unordered_map<int32_t, std::vector<double>> cache_;
};

// {"item", "dropped_by", "in_bags", "messages"}; texts in UTF-8. With `chances`, every character
// and bag has "chances" beside its "probabilities".
JsonValue SourcesJson(const std::string& itemGbk, const SourceNodes& sources, const std::vector<std::string>& messages,
                      const EntryChanceFinder* chances = nullptr);
// The item and its counts, then one indented line per character or bag: at most
// kSourceLinesPerLevel characters and as many bags of each level (a bag left out takes what lies
// below it along) and `levels` levels, then a line saying how many were left out and how to see
// them all.
inline constexpr size_t kSourceLinesPerLevel = 12;
inline constexpr int kSourceTextLevels = 10;  // without --depth
// `captionGbk` heads it (SourcesCaption, as the window's 物品来源 counts).
void WriteSourcesText(std::ostream& out, const std::string& captionGbk, const SourceNodes& sources,
                      int levels = kSourceTextLevels);

// {"findings", "counts" (every kind, in the order of the kinds), "messages"}.
// Under a drop rule, `ruleFindings` follow the others, and their kinds' counts follow the others'.
JsonValue CheckJson(const std::vector<Finding>& findings, const std::vector<std::string>& messages,
                    const std::vector<DropRuleFinding>* ruleFindings = nullptr);
// One line per finding: file:line, kind, subject, detail, separated by tabs; then the counts.
void WriteCheckText(std::ostream& out, const std::vector<Finding>& findings,
                    const std::vector<DropRuleFinding>* ruleFindings = nullptr);

}  // namespace tavrel
