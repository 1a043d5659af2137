#pragma once
// How a server reads the numbers of a drop table: a rule the user declares, since the data says
// nothing about their scale. One text form, read by one function for every front end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"

namespace tavrel {

struct DropRule {
  enum class Kind {
    kIndependent,  // each entry rolled on its own: min(max(p, 0), N) / N
    kOne,          // one roll 0 <= r < N, the entries take consecutive ranges of max(p, 0)
    kWeighted,     // exactly one entry, max(p, 0) / the table's sum; a sum of 0 gives nothing
  };
  Kind kind = Kind::kIndependent;
  int32_t n = 1;  // 1 .. 2^31-1; unused by kWeighted

  bool operator==(const DropRule&) const = default;
};

// Under kOne and kWeighted at most one entry of a use gives its item.
inline bool EntriesExcludeEachOther(const DropRule& rule) { return rule.kind != DropRule::Kind::kIndependent; }

struct DropRuleParse {
  std::optional<DropRule> rule;
  std::string error;  // when there is no rule: what is wrong and what a rule looks like (UTF-8)
};

// `independent/N`, `one/N` or `weighted`, exactly (no blanks, lower case), N a whole number from 1
// to 2147483647.
DropRuleParse ParseDropRule(std::string_view text);

// The rule as ParseDropRule reads it (`independent/10000`).
std::string DropRuleText(const DropRule& rule);

// What a rule looks like, for usage texts (UTF-8).
extern const char kDropRuleForms[];

// The chance that each entry of `table` gives its item in one use, in table order; each in [0, 1].
std::vector<double> EntryChances(const DropRule& rule, const DropTable& table);

// Something about a table that the rule reads differently from what is written (UTF-8), for the
// answers' messages; empty when nothing is worth saying.
std::vector<std::string> DropRuleRemarks(const DropRule& rule, const DropTable& table);

}  // namespace tavrel
