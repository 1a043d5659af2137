/*
 * Pins the exact lines shown for an item's chance and for a ranking of places to farm, built in
 * GBK and compared as UTF-8 so that failures are readable.
 */
#include "views/chance_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"

using namespace tavrel;

namespace {

using tavrel::test::Gbk;
using tavrel::test::Utf8;

TEST(ChanceLines, AnItemsLineSaysItsChanceAndTheUsesForNinetyPercent) {
  ItemChance item;
  item.item = Gbk("忠勇刀改");
  item.chance = 0.005;
  // 0.995^459 is still just above 0.1 and 0.995^460 is below it, hence 460 uses for 90%.
  EXPECT_EQ(Utf8(ItemChanceLine(item)), "忠勇刀改  0.500%  约 1/200  90%: 460 次");
  item.chance = 1;
  EXPECT_EQ(Utf8(ItemChanceLine(item)), "忠勇刀改  100%  90%: 1 次");
  item.chance = 1e-300;  // no count of uses is exact so far out
  EXPECT_EQ(Utf8(ItemChanceLine(item)), "忠勇刀改  <0.001%  约 1/1.00e+300");
}

TEST(ChanceLines, TheFarmRankingNamesEachPlaceItsWayAndWhereItIs) {
  FarmAnswer farm;
  farm.sources.push_back({true, Gbk("宝箱"), 3, 0.4, 0.4, {}});
  farm.sources.push_back({false, Gbk("头目"), 2, 0.2, 0.2, {Gbk("宝箱"), Gbk("小袋")}});
  // The second argument runs parallel to the sources: the empty text for the first leaves 出现地点 out
  // of its line.
  const std::vector<std::string> lines = FarmLines(farm, {"", Gbk("12 黑森林")});
  ASSERT_EQ(lines.size(), 2u);
  // 1 / 0.4 is 2.5, shown rounded up as 1/3.
  EXPECT_EQ(Utf8(lines[0]), "1. 福袋 宝箱  掉落表 3  40.0%  约 1/3  90%: 5 次");
  EXPECT_EQ(Utf8(lines[1]), "2. 角色 头目  掉落表 2  20.0%  约 1/5  90%: 11 次  经 宝箱 > 小袋  出现地点 12 黑森林");
  const DropRule rule = *ParseDropRule("one/100").rule;
  EXPECT_EQ(Utf8(FarmCaption(Gbk("宝石"), rule, farm)), "宝石（掉落规则 one/100）：2 处可得，按每次的几率排列");
  EXPECT_EQ(Utf8(FarmCaption(Gbk("宝石"), rule, FarmAnswer{})), "宝石（掉落规则 one/100）：没有角色或福袋会给");
}

}  // namespace
