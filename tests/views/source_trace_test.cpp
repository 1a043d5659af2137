#include "views/source_trace.h"

#include <string>
#include <vector>

#include "support/bag_chain.h"
#include "support/loaded_folder.h"
#include "support/small_stack.h"
#include "views/source_tree.h"

using namespace tavrel;

namespace {

using tavrel::test::Gbk;
using tavrel::test::Utf8;

std::string Numbers(const std::vector<int32_t>& numbers) {
  std::string text;
  for (int32_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
  return "[" + text + "]";
}

// One line per node, two blanks of indent per level, in UTF-8.
void Render(const SourceNodes& sources, int depth, std::vector<std::string>& lines) {
  const std::string indent(static_cast<size_t>(depth) * 2, ' ');
  for (const SourceCharacter& c : sources.droppedBy) {
    std::string line =
        indent + "char " + Utf8(c.character) + " " + std::to_string(c.dropId) + " " + Numbers(c.probabilities);
    for (const PlaceRow& place : c.maps) line += " @" + std::to_string(place.map) + "=" + Utf8(place.name);
    lines.push_back(line);
  }
  for (const SourceBag& bag : sources.inBags) {
    std::string line =
        indent + "bag " + Utf8(bag.bag) + " " + std::to_string(bag.dropId) + " " + Numbers(bag.probabilities);
    if (bag.cycle) line += " cycle";
    if (bag.repeat) line += " repeat";
    lines.push_back(line);
    Render(bag.sources, depth + 1, lines);
  }
}

std::vector<std::string> Tree(std::string_view itemUtf8) {
  const SourcesAnswer answer = TraceItemSources(CurrentStore(), Gbk(itemUtf8));
  std::vector<std::string> lines;
  if (!answer.found) return {"not found"};
  Render(answer.sources, 0, lines);
  return lines;
}

// 山賊 drops from 10 (the potion twice, and the purse), 狼 from 11. The chest (20) holds the potion,
// the purse (21) holds the chest, the bowl (30) holds itself and the potion, the box (22) and the
// chest both sit in the sack (23). 甲 and 乙 hold each other, and 甲 holds the herb.
class ItemSourcesTest : public tavrel::test::LoadedFolderTest {
 protected:
  void SetUp() override {
    LoadedFolderTest::SetUp();
    folder_.Write("stage.h", "#define city_洛陽\t100\n");
    folder_.Write("Players.h", "#define role_bandit\t5\n");
    folder_.Write("monstermap.txt", "100 5\n");
    folder_.Write("Players.txt",
                  "[character]\ncode = 山賊\nname = role_bandit\ndrop = 10\n"
                  "[character]\ncode = 狼\ndrop = 11\n"
                  "[character]\ncode = 熊\ndrop = 24\n");
    folder_.Write("DROPITEM.TXT",
                  "drop = 10, 金創藥, 500, 錦囊, 1, 金創藥, 20\n"
                  "drop = 11, 金創藥, 30\n"
                  "drop = 20, 金創藥, 5\n"
                  "drop = 21, 寶箱, 1\n"
                  "drop = 22, 金創藥, 7\n"
                  "drop = 23, 寶箱, 2, 寶盒, 3\n"
                  "drop = 30, 聚寶盆, 1, 金創藥, 2\n"
                  "drop = 40, 神秘石, 5\n"
                  "drop = 41, 乙, 1, 草藥, 9\n"
                  "drop = 42, 甲, 1\n"
                  "drop = 24, 甲, 4\n");
    folder_.Write("item.txt",
                  "[item]\ncode = 金創藥\n"
                  "[item]\ncode = 寶箱\ntype = itemTypeLetto\nuse_magic_id = 20\n"
                  "[item]\ncode = 錦囊\ntype = itemTypeLetto\nuse_magic_id = 21\n"
                  "[item]\ncode = 寶盒\ntype = itemTypeLetto\nuse_magic_id = 22\n"
                  "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 23\n"
                  "[item]\ncode = 聚寶盆\ntype = itemTypeLetto\nuse_magic_id = 30\n"
                  "[item]\ncode = 甲\ntype = itemTypeLetto\nuse_magic_id = 41\n"
                  "[item]\ncode = 乙\ntype = itemTypeLetto\nuse_magic_id = 42\n"
                  "[item]\ncode = 草藥\n"
                  "[item]\ncode = 孤品\n");
    Load();
  }
};

TEST_F(ItemSourcesTest, direct_drops_list_every_entry_probability_and_the_places_of_the_character) {
  const std::vector<std::string> tree = Tree("金创药");
  ASSERT_GE(tree.size(), 2u);
  EXPECT_EQ(tree[0], "char 山贼 10 [500,20] @100=洛阳");
  EXPECT_EQ(tree[1], "char 狼 11 [30]");
  // The map reads without its symbol's prefix; the symbol itself is kept beside it.
  const SourcesAnswer answer = TraceItemSources(CurrentStore(), Gbk("金创药"));
  const PlaceRow& place = answer.sources.droppedBy.at(0).maps.at(0);
  EXPECT_EQ(Utf8(place.name), "洛阳");
  EXPECT_EQ(Utf8(place.symbol), "city_洛阳");
}

TEST_F(ItemSourcesTest, bags_are_followed_depth_first_and_each_bag_only_once) {
  const std::vector<std::string> expected = {
      "char 山贼 10 [500,20] @100=洛阳",
      "char 狼 11 [30]",
      "bag 宝箱 20 [5]",                 // the chest holds the potion ...
      "  bag 锦囊 21 [1]",               // ... the purse holds the chest ...
      "    char 山贼 10 [1] @100=洛阳",  // ... and the bandit drops the purse
      "  bag 福袋 23 [2]",
      "bag 宝盒 22 [7]",
      "  bag 福袋 23 [3] repeat",  // the sack was followed under the chest already
      "bag 聚宝盆 30 [2]",
      "  bag 聚宝盆 30 [1] cycle",  // the bowl holds itself
  };
  EXPECT_EQ(Tree("金创药"), expected);
}

TEST_F(ItemSourcesTest, bags_holding_each_other_stop_at_the_bag_on_the_path) {
  const std::vector<std::string> fromHerb = {
      "bag 甲 41 [9]",
      "  char 熊 24 [4]",
      "  bag 乙 42 [1]",
      "    bag 甲 41 [1] cycle",
  };
  EXPECT_EQ(Tree("草药"), fromHerb);
  // Asked for a bag itself: the bag is the start of the path.
  const std::vector<std::string> fromBag = {
      "char 熊 24 [4]",
      "bag 乙 42 [1]",
      "  bag 甲 41 [1] cycle",
  };
  EXPECT_EQ(Tree("甲"), fromBag);
}

// One level at a time, as the window's tree opens: nothing below the bags, a bag on the path
// (the asked item and the bags above) marked as a cycle.
TEST_F(ItemSourcesTest, direct_sources_give_one_level_and_mark_bags_on_the_path) {
  const auto level = [](std::string_view itemUtf8, std::vector<std::string> path) {
    for (std::string& key : path) key = Gbk(key);
    std::vector<std::string> lines;
    Render(TraceDirectSources(CurrentStore(), Gbk(itemUtf8), path), 0, lines);
    return lines;
  };
  EXPECT_EQ(level("金创药", {}), (std::vector<std::string>{"char 山贼 10 [500,20] @100=洛阳", "char 狼 11 [30]",
                                                           "bag 宝箱 20 [5]", "bag 宝盒 22 [7]", "bag 聚宝盆 30 [2]"}));
  EXPECT_EQ(level("聚宝盆", {"金创药"}), (std::vector<std::string>{"bag 聚宝盆 30 [1] cycle"}));
  EXPECT_EQ(level("乙", {"草药", "甲"}), (std::vector<std::string>{"bag 甲 41 [1] cycle"}));
  EXPECT_EQ(level("乙", {}), (std::vector<std::string>{"bag 甲 41 [1]"}));
  EXPECT_EQ(level("孤品", {}), std::vector<std::string>{});
}

TEST_F(ItemSourcesTest, found_with_no_sources_or_only_through_a_drop_table) {
  EXPECT_EQ(Tree("孤品"), std::vector<std::string>{});    // an item nobody drops
  EXPECT_EQ(Tree("神秘石"), std::vector<std::string>{});  // in table 40, which nobody opens
  EXPECT_TRUE(TraceItemSources(CurrentStore(), Gbk("神秘石")).found);
  EXPECT_EQ(Tree("无名之物"), std::vector<std::string>{"not found"});
}

TEST_F(ItemSourcesTest, name_is_looked_up_with_ascii_capitals_lowered) {
  folder_.Write("DROPITEM.TXT", "drop = 10, HP藥水, 50\n");
  folder_.Write("item.txt", "[item]\ncode = HP藥水\n");
  Load();
  EXPECT_EQ(Tree("HP药水"), std::vector<std::string>{"char 山贼 10 [50] @100=洛阳"});
  EXPECT_EQ(Tree("hp药水"), std::vector<std::string>{"char 山贼 10 [50] @100=洛阳"});
}

TEST_F(ItemSourcesTest, node_count_covers_every_depth) {
  EXPECT_EQ(CountSourceNodes(TraceItemSources(CurrentStore(), Gbk("金创药")).sources), 10u);
}

}  // namespace

namespace {

TEST_F(ItemSourcesTest, tree_lines_say_what_each_node_is_with_its_table_probabilities_and_places) {
  const SourcesAnswer answer = TraceItemSources(CurrentStore(), Gbk("草药"));
  std::vector<std::string> lines;
  for (const SourceLine& line : SourceTreeLines(answer.sources)) {
    lines.push_back(std::to_string(line.depth) + (line.bag ? " bag " : " char ") + Utf8(line.name) + " | " +
                    Utf8(line.text));
  }
  const std::vector<std::string> expected = {
      "0 bag 甲 | 福袋 甲  掉落表 41  概率 9",
      "1 char 熊 | 角色 熊  掉落表 24  概率 4",
      "1 bag 乙 | 福袋 乙  掉落表 42  概率 1",
      "2 bag 甲 | 福袋 甲  掉落表 41  概率 1  (循环：这个福袋已在上层)",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(Utf8(SourcesCaption(CurrentStore(), Gbk("草药"))),
            "草药：直接掉落的 0 个角色，装着它的 1 个福袋；经由福袋（任意层数）共有 1 个角色、2 个福袋");
  const SourcesAnswer bandit = TraceItemSources(CurrentStore(), Gbk("金创药"));
  EXPECT_EQ(Utf8(SourceTreeLines(bandit.sources)[0].text), "角色 山贼  掉落表 10  概率 500, 20  出现地点 100 洛阳");
  EXPECT_EQ(Utf8(SourcesCaption(CurrentStore(), Gbk("孤品"))), "孤品：没有角色掉落，也不在任何福袋中");
}

}  // namespace

namespace {

using tavrel::test::BagShape;
using tavrel::test::WriteBagChain;

// Bags nested 100,000 deep, walked on a 1 MB stack: far deeper than a walk with a stack frame
// per bag could go.
constexpr size_t kDeepBags = 100000;
using tavrel::test::RunOnSmallStack;

class DeepBagsTest : public tavrel::test::LoadedFolderTest {
 protected:
  void LoadShape(BagShape shape) {
    WriteBagChain(folder_, kDeepBags, shape);
    Load();
  }
};

std::string BagName(size_t i) { return "袋" + std::to_string(i); }

// Walks the answer level by level, as the chain was written: the gem's table is the last bag's,
// each bag sits in the table of the bag before it, and the bandit drops the first.
TEST_F(DeepBagsTest, a_chain_of_100000_bags_is_followed_to_the_character_at_its_top) {
  LoadShape(BagShape::Chain);
  RunOnSmallStack([] {
    const SourcesAnswer answer = TraceItemSources(CurrentStore(), Gbk("宝石"));
    ASSERT_TRUE(answer.found);
    const SourceNodes* level = &answer.sources;
    for (size_t depth = 0; depth < kDeepBags; ++depth) {
      ASSERT_EQ(level->inBags.size(), 1u) << depth;
      ASSERT_TRUE(level->droppedBy.empty()) << depth;
      const SourceBag& bag = level->inBags[0];
      const size_t i = kDeepBags - 1 - depth;
      ASSERT_EQ(Utf8(bag.bag), BagName(i));
      ASSERT_EQ(bag.dropId, static_cast<int32_t>(i + 2));  // its own table, which holds what is above
      ASSERT_EQ(bag.probabilities, (std::vector<int32_t>{depth == 0 ? 3 : 2}));
      ASSERT_FALSE(bag.cycle || bag.repeat);
      level = &bag.sources;
    }
    ASSERT_EQ(level->droppedBy.size(), 1u);
    EXPECT_EQ(Utf8(level->droppedBy[0].character), "山贼");
    EXPECT_EQ(level->droppedBy[0].dropId, 1);
    EXPECT_TRUE(level->inBags.empty());
    EXPECT_EQ(CountSourceNodes(answer.sources), kDeepBags + 1);

    const std::vector<SourceLine> lines = SourceTreeLines(answer.sources);
    ASSERT_EQ(lines.size(), kDeepBags + 1);
    EXPECT_EQ(lines.front().depth, 0);
    EXPECT_EQ(lines[kDeepBags - 1].depth, static_cast<int>(kDeepBags) - 1);
    EXPECT_EQ(Utf8(lines[kDeepBags - 1].name), BagName(0));
    EXPECT_EQ(lines.back().depth, static_cast<int>(kDeepBags));
    EXPECT_EQ(Utf8(lines.back().text), "角色 山贼  掉落表 1  概率 1");
    EXPECT_EQ(Utf8(SourcesCaption(CurrentStore(), Gbk("宝石"))),
              "宝石：直接掉落的 0 个角色，装着它的 1 个福袋；经由福袋（任意层数）共有 1 个角色、100000 个福袋");
  });
}

TEST_F(DeepBagsTest, a_ring_of_100000_bags_ends_at_the_bag_already_on_the_path) {
  LoadShape(BagShape::Ring);
  RunOnSmallStack([] {
    // From the gem: every bag once, and under the first the last again, which holds it.
    const SourcesAnswer gem = TraceItemSources(CurrentStore(), Gbk("宝石"));
    EXPECT_EQ(CountSourceNodes(gem.sources), kDeepBags + 2);
    const std::vector<SourceLine> lines = SourceTreeLines(gem.sources);
    ASSERT_EQ(lines.size(), kDeepBags + 2);
    EXPECT_EQ(Utf8(lines[kDeepBags].text), "角色 山贼  掉落表 1  概率 1");
    EXPECT_EQ(Utf8(lines.back().text),
              "福袋 " + BagName(kDeepBags - 1) + "  掉落表 100001  概率 4  (循环：这个福袋已在上层)");
    EXPECT_EQ(lines.back().depth, static_cast<int>(kDeepBags));

    // From a bag of the ring: round the whole ring back to itself.
    const SourcesAnswer first = TraceItemSources(CurrentStore(), Gbk(BagName(0)));
    EXPECT_EQ(CountSourceNodes(first.sources), kDeepBags + 1);
    const std::vector<SourceLine> round = SourceTreeLines(first.sources);
    EXPECT_EQ(Utf8(round.front().text), "角色 山贼  掉落表 1  概率 1");
    EXPECT_EQ(Utf8(round.back().name), BagName(0));
    EXPECT_EQ(round.back().depth, static_cast<int>(kDeepBags) - 1);
    EXPECT_TRUE(round.back().text.ends_with(Gbk("(循环：这个福袋已在上层)")));

    // One level, as the window opens it: the bag above is on the path.
    const SourceNodes direct = TraceDirectSources(CurrentStore(), Gbk(BagName(1)), {Gbk(BagName(2))});
    ASSERT_EQ(direct.inBags.size(), 1u);
    EXPECT_FALSE(direct.inBags[0].cycle);
    const SourceNodes closing = TraceDirectSources(CurrentStore(), Gbk(BagName(0)), {Gbk(BagName(kDeepBags - 1))});
    ASSERT_EQ(closing.inBags.size(), 1u);
    EXPECT_TRUE(closing.inBags[0].cycle);
  });
}

}  // namespace
