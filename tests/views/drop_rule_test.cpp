/*
 * Checks how a rule text is parsed, written back and refused, and how a parsed rule turns a
 * table's numbers into one chance per entry. The parser returns either a rule or an error text,
 * and the chance tests feed its rule straight into the calculation. Each test runs through a table
 * of cases, so a new form or limit needs only another row.
 */
#include "views/drop_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrel;

namespace {

// Writing back gives the normal form, not the input: "one/007" becomes "one/7". The weighted rule
// has no N in its text but carries n = 1.
TEST(DropRule, ReadsTheThreeFormsAndWritesThemBack) {
  struct Case {
    const char* text;
    DropRule::Kind kind;
    int32_t n;
    const char* written;
  };
  const Case cases[] = {
      {"independent/10000", DropRule::Kind::kIndependent, 10000, "independent/10000"},
      {"independent/1", DropRule::Kind::kIndependent, 1, "independent/1"},
      {"one/2147483647", DropRule::Kind::kOne, 2147483647, "one/2147483647"},
      {"one/007", DropRule::Kind::kOne, 7, "one/7"},
      {"weighted", DropRule::Kind::kWeighted, 1, "weighted"},
  };
  for (const Case& c : cases) {
    const DropRuleParse parse = ParseDropRule(c.text);
    ASSERT_TRUE(parse.rule.has_value()) << c.text << ": " << parse.error;
    EXPECT_EQ(parse.rule->kind, c.kind) << c.text;
    EXPECT_EQ(parse.rule->n, c.n) << c.text;
    EXPECT_EQ(DropRuleText(*parse.rule), c.written);
  }
}

// Parsing is strict: blanks, capitals and signs are refused, not tidied up. 2147483648 is one past
// the largest 32-bit number, and the twenty nines exceed 64 bits too, so a wrapped value would be
// caught.
TEST(DropRule, RefusesWhatIsNotARuleAndSaysWhatARuleLooksLike) {
  struct Case {
    const char* text;
    const char* what;
  };
  const Case cases[] = {
      {"independent/0", "N must be at least 1"},
      {"one/-5", "N must be a whole number written in digits alone"},
      {"one/+5", "N must be a whole number written in digits alone"},
      {"one/2147483648", "N is more than 2147483647"},
      {"independent/99999999999999999999", "N is more than 2147483647"},
      {"independent/", "N must be a whole number written in digits alone"},
      {"independent", "independent needs /N"},
      {"one/1.5", "N must be a whole number written in digits alone"},
      {"weighted/10", "weighted takes no N"},
      {"random/100", "unknown word \"random\""},
      {"Independent/100", "unknown word \"Independent\""},
      {" one/100", "unknown word \" one\""},
      {"one/100 ", "N must be a whole number written in digits alone"},
      {"one /100", "unknown word \"one \""},
      {"", "it is empty"},
  };
  for (const Case& c : cases) {
    const DropRuleParse parse = ParseDropRule(c.text);
    EXPECT_FALSE(parse.rule.has_value()) << c.text;
    EXPECT_NE(parse.error.find(c.what), std::string::npos) << parse.error;
    // Whatever the cause, the message must also list the accepted forms.
    EXPECT_NE(parse.error.find(kDropRuleForms), std::string::npos) << parse.error;
  }
}

// All entries name the same item, which shows that chances are given per entry, in table order,
// and not merged by item.
std::vector<double> Chances(const char* rule, const std::vector<int32_t>& numbers) {
  DropTable table;
  for (int32_t p : numbers) table.entries.push_back({"x", p});
  return EntryChances(*ParseDropRule(rule).rule, table);
}

TEST(DropRule, GivesEachEntryItsChance) {
  struct Case {
    const char* rule;
    std::vector<int32_t> numbers;
    std::vector<double> chances;
  };
  const Case cases[] = {
      {"independent/100", {50, 0, -3, 100, 250}, {0.5, 0, 0, 1, 1}},
      {"one/100", {60, 30, 30, 10}, {0.6, 0.3, 0.1, 0}},
      {"one/100", {-10, 20, 2147483647, 5}, {0, 0.2, 0.8, 0}},
      {"one/10", {}, {}},
      {"weighted", {3, 0, 1, -4}, {0.75, 0, 0.25, 0}},
      {"weighted", {0, -1}, {0, 0}},
      {"weighted", {2147483647, 2147483647}, {0.5, 0.5}},
  };
  for (const Case& c : cases) EXPECT_EQ(Chances(c.rule, c.numbers), c.chances) << c.rule;
}

}  // namespace
