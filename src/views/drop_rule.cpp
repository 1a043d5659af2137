/*
 * Reads a drop rule from its text, writes it back, and applies it to a table's numbers. Text that
 * is no rule comes back as an error naming the fault and the accepted forms. EntryChances and
 * DropRuleRemarks treat the numbers alike, negative ones as 0, so a remark describes what the
 * chances really contain.
 */
#include "views/drop_rule.h"

#include <algorithm>
#include <limits>

namespace tavrel {

const char kDropRuleForms[] =
    "a drop rule is independent/N, one/N or weighted, N a whole number from 1 to 2147483647 "
    "(for example independent/10000)";

namespace {

DropRuleParse Bad(std::string_view text, const std::string& what) {
  return {std::nullopt, "bad drop rule \"" + std::string(text) + "\": " + what + "; " + kDropRuleForms};
}

}  // namespace

// Matching is exact, and N may have leading zeros: "one/007" gives 7. "one/1/2" fails because
// everything after the first slash must be digits.
DropRuleParse ParseDropRule(std::string_view text) {
  // n is set to 1 although the rule ignores it, since operator== compares it too.
  if (text == "weighted") return {DropRule{DropRule::Kind::kWeighted, 1}, {}};
  const size_t slash = text.find('/');
  const std::string_view word = text.substr(0, slash);
  DropRule rule;
  if (word == "independent") {
    rule.kind = DropRule::Kind::kIndependent;
  } else if (word == "one") {
    rule.kind = DropRule::Kind::kOne;
  } else if (word == "weighted") {
    return Bad(text, "weighted takes no N");
  } else {
    return Bad(text, text.empty() ? "it is empty" : "unknown word \"" + std::string(word) + "\"");
  }
  if (slash == std::string_view::npos) return Bad(text, std::string(word) + " needs /N");
  const std::string_view digits = text.substr(slash + 1);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return Bad(text, "N must be a whole number written in digits alone");
  }
  int64_t n = 0;
  for (char c : digits) {
    n = n * 10 + (c - '0');
    // Checked after every digit, so n is at most 2147483647 before the next multiplication and
    // cannot overflow 64 bits however long the text is.
    if (n > std::numeric_limits<int32_t>::max()) return Bad(text, "N is more than 2147483647");
  }
  if (n == 0) return Bad(text, "N must be at least 1");
  rule.n = static_cast<int32_t>(n);
  return {rule, {}};
}

std::string DropRuleText(const DropRule& rule) {
  switch (rule.kind) {
    case DropRule::Kind::kIndependent: return "independent/" + std::to_string(rule.n);
    case DropRule::Kind::kOne: return "one/" + std::to_string(rule.n);
    case DropRule::Kind::kWeighted: break;
  }
  return "weighted";
}

// The result has one chance per entry, in the table's order, because callers match the two by
// position.
std::vector<double> EntryChances(const DropRule& rule, const DropTable& table) {
  std::vector<double> chances;
  chances.reserve(table.entries.size());
  const double n = rule.n;
  switch (rule.kind) {
    case DropRule::Kind::kIndependent:
      for (const DropEntry& entry : table.entries) {
        // Under independent/10000 a number of 2500 gives 0.25, -5 gives 0 and 15000 gives 1.
        chances.push_back(std::clamp<int64_t>(entry.probability, 0, rule.n) / n);
      }
      break;
    case DropRule::Kind::kOne: {
      int64_t start = 0;  // where the entry's range begins; past N nothing is left
      for (const DropEntry& entry : table.entries) {
        const int64_t end = start + std::max<int64_t>(entry.probability, 0);
        // Both ends are cut at N. Under one/100 the numbers 60, 50 and 10 give 0.6, then 100 - 60
        // = 0.4, then 100 - 100 = 0.
        const int64_t given = std::min<int64_t>(end, rule.n) - std::min<int64_t>(start, rule.n);
        chances.push_back(given / n);
        start = end;
      }
      break;
    }
    case DropRule::Kind::kWeighted: {
      int64_t sum = 0;
      for (const DropEntry& entry : table.entries) sum += std::max<int64_t>(entry.probability, 0);
      for (const DropEntry& entry : table.entries) {
        // Numbers 1 and 3 give 0.25 and 0.75. The test for 0 avoids dividing by zero when no
        // number is positive.
        chances.push_back(sum == 0 ? 0.0 : static_cast<double>(std::max<int64_t>(entry.probability, 0)) / sum);
      }
      break;
    }
  }
  return chances;
}

// Negative numbers are remarked on under every rule, the other cases only under the rule they
// matter to. An empty table gets its single remark and returns early, so that weighted does not
// also report a sum of 0.
std::vector<std::string> DropRuleRemarks(const DropRule& rule, const DropTable& table) {
  std::vector<std::string> remarks;
  const std::string which = "drop table " + std::to_string(table.id);
  if (table.entries.empty()) {
    remarks.push_back(which + " has no entries: it gives nothing");
    return remarks;
  }
  int64_t sum = 0;
  size_t negative = 0;
  size_t beyond = 0;
  for (const DropEntry& entry : table.entries) {
    sum += std::max<int64_t>(entry.probability, 0);
    if (entry.probability < 0) ++negative;
    if (entry.probability > rule.n) ++beyond;
  }
  if (negative > 0) {
    remarks.push_back(which + ": " + std::to_string(negative) + " negative number(s), read as 0");
  }
  switch (rule.kind) {
    case DropRule::Kind::kIndependent:
      if (beyond > 0) {
        remarks.push_back(which + ": " + std::to_string(beyond) + " number(s) beyond " + std::to_string(rule.n) +
                          ", read as certain");
      }
      break;
    case DropRule::Kind::kOne:
      // Under one/100 the numbers 60 and 50 add up to 110 and are reported; a sum of exactly 100
      // fits and is not.
      if (sum > rule.n) {
        remarks.push_back(which + ": the numbers add up to " + std::to_string(sum) + ", more than " +
                          std::to_string(rule.n) + ": the entries past " + std::to_string(rule.n) +
                          " get only what is left of it, or nothing");
      }
      break;
    case DropRule::Kind::kWeighted:
      if (sum == 0) remarks.push_back(which + ": its numbers add up to 0: it gives nothing");
      break;
  }
  return remarks;
}

}  // namespace tavrel
