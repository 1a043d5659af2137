/*
 * Checks what a drop rule makes of a fixed set of drop tables, comparing whole lists of findings
 * as text. `Store` builds the tables with their users, and `Rows` parses a rule, computes the
 * chances under it and formats what the rule check reports. The same store goes through different
 * rules, so differences in the rows come from the rule alone.
 */
#include "check/drop_rule_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drop_store_builder.h"

using namespace tavrel;

namespace {

using tavrel::test::DropStoreBuilder;
using tavrel::test::Utf8;

// The rule text has to be valid, since the parse result is dereferenced without a test.
std::vector<std::string> Rows(const StoreData& data, const char* rule) {
  const DropChances chances(data, *ParseDropRule(rule).rule);
  std::vector<std::string> rows;
  for (const DropRuleFinding& f : CheckDropRule(chances)) {
    rows.push_back(std::string(DropRuleFindingKindName(f.kind)) + " " + f.file + ":" + std::to_string(f.line) + " " +
                   Utf8(f.subject) + " " + Utf8(f.detail));
  }
  return rows;
}

// Under one/100, table 1 uses up 60 and 30, leaving 10 for the third entry and nothing for the
// fourth. Table 4 would give nothing 99 % of the time, but stays unreported because no character
// or bag opens it.
DropStoreBuilder Store() {
  DropStoreBuilder store;
  store
      .Table(1, {{"宝剑", 60}, {"盾", 30}, {"靴", 30}, {"帽", 10}})  // 130 of 100
      .Table(2, {{"宝剑", 20}})                                      // 80 % nothing under one/100
      .Table(3, {{"回旋袋", 100}})                                   // the bag gives itself only
      .Table(4, {{"宝剑", 1}});                                      // no one uses it
  store.Character("兔", 1).Character("狼", 2).Bag("回旋袋", 3);
  return store;
}

TEST(DropRuleFindings, SayInPlayersTermsWhatTheRuleMakesOfTheTables) {
  const DropStoreBuilder store = Store();
  EXPECT_EQ(
      Rows(store.Data(), "one/100"),
      (std::vector<std::string>{
          "sum_over_n data/DROPITEM.TXT:1 1 数字合计 130，超过 100：靴 写 30 只得 10（10.0%，而非 30.0%）；帽 写 10 "
          "得不到（而非 10.0%）",
          "mostly_nothing data/DROPITEM.TXT:2 2 每次什么也不给的几率 80.0%",
          "bag_only_itself data/item.txt:0 回旋袋 打开只会得到它自己（几率 100%），别的什么也得不到",
      }));
}

// The product for table 1 is about 0.176, too low to report. By weight, table 2 has a single
// entry, 20 of 20, so its finding disappears too.
TEST(DropRuleFindings, DependOnTheRule) {
  const DropStoreBuilder store = Store();
  // Independent rolls: table 1 gives nothing with (0.4)(0.7)(0.7)(0.9), no sum is too large.
  EXPECT_EQ(Rows(store.Data(), "independent/100"),
            (std::vector<std::string>{
                "mostly_nothing data/DROPITEM.TXT:2 2 每次什么也不给的几率 80.0%",
                "bag_only_itself data/item.txt:0 回旋袋 打开只会得到它自己（几率 100%），别的什么也得不到",
            }));
  // One pick by weight: every table with a number above 0 gives something each time.
  EXPECT_EQ(Rows(store.Data(), "weighted"),
            (std::vector<std::string>{
                "bag_only_itself data/item.txt:0 回旋袋 打开只会得到它自己（几率 100%），别的什么也得不到",
            }));
}

}  // namespace
