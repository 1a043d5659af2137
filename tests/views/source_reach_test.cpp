// The bounded answer to "where does this item come from": direct sources, and through bags at any
// depth the counts and the shortest chains, checked on hand-made bags and against the whole tree
// of the depth-first walk on the sample set.
#include "views/source_reach.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "store/text_helpers.h"
#include "support/loaded_folder.h"

using namespace tavrel;

namespace {

using tavrel::test::Gbk;
using tavrel::test::Utf8;

class SourceReachTest : public tavrel::test::LoadedFolderTest {
 protected:
  // 袋1 .. 袋N nested: 山贼 drops 袋1 (table 10), 袋k's table (100 + k) holds 袋k+1, 袋N's holds
  // 宝石; 袋5 also holds 袋2 (a loop) and 狼王 drops 袋3 (table 20).
  void Nest(int levels) {
    std::string drops = "drop = 10, 袋1, 7\ndrop = 20, 袋3, 9\n";
    std::string items;
    for (int k = 1; k <= levels; ++k) {
      const std::string next = k == levels ? "寶石" : "袋" + std::to_string(k + 1);
      drops += "drop = " + std::to_string(100 + k) + ", " + next + ", 50" + (k == 5 ? ", 袋2, 1" : "") + "\n";
      items += "[item]\ncode = 袋" + std::to_string(k) +
               "\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = " + std::to_string(100 + k) + "\n";
    }
    items += "[item]\ncode = 寶石\ntype = itemTypeItem\n";
    folder_.Write("Players.txt", "[character]\ncode = 山賊\ndrop = 10\n[character]\ncode = 狼王\ndrop = 20\n");
    folder_.Write("DROPITEM.TXT", drops);
    folder_.Write("item.txt", items);
    Load();
  }
};

std::vector<std::string> Names(const std::vector<std::string>& gbk) {
  std::vector<std::string> names;
  for (const std::string& name : gbk) names.push_back(Utf8(name));
  return names;
}

TEST_F(SourceReachTest, counts_every_bag_and_character_and_gives_the_shortest_chains_first) {
  Nest(40);
  const SourceGraph graph(CurrentStore());
  const SourceReach reach = graph.Reach(Gbk("宝石"), 5);
  EXPECT_EQ(reach.bags, 40u);
  EXPECT_EQ(reach.characters, 2u);
  ASSERT_EQ(reach.chains.size(), 2u);
  // 狼王 by 袋3 (38 bags down), then 山贼 by 袋1 (40).
  EXPECT_EQ(Utf8(reach.chains[0].character), "狼王");
  EXPECT_EQ(reach.chains[0].dropId, 20);
  EXPECT_EQ(reach.chains[0].bags.size(), 38u);
  EXPECT_EQ(Utf8(reach.chains[0].bags.front()), "袋3");
  EXPECT_EQ(Utf8(reach.chains[0].bags.back()), "袋40");
  EXPECT_EQ(Utf8(reach.chains[1].character), "山贼");
  EXPECT_EQ(reach.chains[1].bags.size(), 40u);
  EXPECT_EQ(graph.Reach(Gbk("宝石"), 1).chains.size(), 1u);
  EXPECT_TRUE(graph.Reach(Gbk("宝石"), 0).chains.empty());
  EXPECT_EQ(graph.Reach(Gbk("宝石"), 0).bags, 40u);
}

TEST_F(SourceReachTest, a_bag_does_not_lead_to_itself_through_a_loop) {
  Nest(8);
  const SourceGraph graph(CurrentStore());
  // Up from 袋3: 袋2, held by 袋1 (山贼) and by 袋5, held by 袋4, held by 袋3 itself. 狼王 drops
  // 袋3 itself: it gives 袋3 directly, not through a bag.
  const SourceReach reach = graph.Reach(Gbk("袋3"), 5);
  EXPECT_EQ(reach.bags, 4u);
  EXPECT_EQ(reach.characters, 1u);
  ASSERT_EQ(reach.chains.size(), 1u);
  EXPECT_EQ(Utf8(reach.chains[0].character), "山贼");
  EXPECT_EQ(Names(reach.chains[0].bags), (std::vector<std::string>{"袋1", "袋2"}));
  // 袋2: 山贼 by 袋1, and 狼王 by 袋3, 袋4, 袋5.
  const SourceReach two = graph.Reach(Gbk("袋2"), 5);
  EXPECT_EQ(two.bags, 4u);
  EXPECT_EQ(two.characters, 2u);
  ASSERT_EQ(two.chains.size(), 2u);
  EXPECT_EQ(Names(two.chains[1].bags), (std::vector<std::string>{"袋3", "袋4", "袋5"}));
}

TEST_F(SourceReachTest, direct_sources_are_one_level_of_the_walk) {
  Nest(8);
  const SourceGraph graph(CurrentStore());
  const SourceNodes direct = graph.Direct(Gbk("袋3"));
  const SourceNodes walked = TraceDirectSources(CurrentStore(), Gbk("袋3"));
  ASSERT_EQ(direct.droppedBy.size(), walked.droppedBy.size());
  ASSERT_EQ(direct.inBags.size(), walked.inBags.size());
  for (size_t i = 0; i < direct.droppedBy.size(); ++i) {
    EXPECT_EQ(direct.droppedBy[i].character, walked.droppedBy[i].character);
    EXPECT_EQ(direct.droppedBy[i].dropId, walked.droppedBy[i].dropId);
    EXPECT_EQ(direct.droppedBy[i].probabilities, walked.droppedBy[i].probabilities);
  }
  for (size_t i = 0; i < direct.inBags.size(); ++i) {
    EXPECT_EQ(direct.inBags[i].bag, walked.inBags[i].bag);
    EXPECT_EQ(direct.inBags[i].probabilities, walked.inBags[i].probabilities);
  }
  EXPECT_TRUE(graph.Direct(Gbk("山贼")).droppedBy.empty());
}

// The characters and bags under the bags of the whole depth-first tree (every node, repeats
// included by name), as distinct names.
void Collect(const SourceNodes& sources, const std::string& self, std::set<std::string>& characters,
             std::set<std::string>& bags) {
  for (const SourceCharacter& c : sources.droppedBy) characters.insert(c.character);
  for (const SourceBag& bag : sources.inBags) {
    if (LowerAsciiGbk(bag.bag) == self) continue;
    bags.insert(LowerAsciiGbk(bag.bag));
    Collect(bag.sources, self, characters, bags);
  }
}

class SampleReachTest : public tavrel::test::LoadedFolderTest {};

// On every item of the sample set, the counts are those of the whole tree's distinct names (the
// tree follows each bag once, so the names under a repeat are named where it was followed), and
// every chain is a real chain whose length is the fewest bags any character needs.
TEST_F(SampleReachTest, counts_match_the_whole_tree_on_every_item_of_the_sample) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TAVREL_SAMPLE_DIR) / "data")) {
    std::filesystem::copy_file(entry.path(), folder_.DataPath(entry.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
  }
  Load();
  const SourceGraph graph(CurrentStore());
  size_t withBags = 0;
  for (const ItemStruct& item : g_items) {
    const SourcesAnswer tree = TraceItemSources(CurrentStore(), item.name);
    std::set<std::string> characters;
    std::set<std::string> bags;
    for (const SourceBag& bag : tree.sources.inBags) {
      if (LowerAsciiGbk(bag.bag) == LowerAsciiGbk(item.name)) continue;
      bags.insert(LowerAsciiGbk(bag.bag));
      Collect(bag.sources, LowerAsciiGbk(item.name), characters, bags);
    }
    const SourceReach reach = graph.Reach(item.name, 3);
    EXPECT_EQ(reach.bags, bags.size()) << Utf8(item.name);
    EXPECT_EQ(reach.characters, characters.size()) << Utf8(item.name);
    withBags += bags.empty() ? 0 : 1;
    size_t shortest = 0;
    for (const SourceChain& chain : reach.chains) {
      ASSERT_FALSE(chain.bags.empty());
      EXPECT_GE(chain.bags.size(), shortest) << "chains come fewest bags first";
      shortest = chain.bags.size();
      // Each link is real: the character's table holds the first bag, each bag's the next.
      const DropTable& first = g_dropTables.at(chain.dropId);
      EXPECT_TRUE(std::any_of(first.entries.begin(), first.entries.end(),
                              [&](const DropEntry& e) { return e.name == LowerAsciiGbk(chain.bags.front()); }));
      for (size_t i = 0; i < chain.bags.size(); ++i) {
        const std::string below =
            i + 1 < chain.bags.size() ? LowerAsciiGbk(chain.bags[i + 1]) : LowerAsciiGbk(item.name);
        const ItemStruct* bag = nullptr;
        for (const ItemStruct& b : g_luckyBags) {
          if (b.name == chain.bags[i]) bag = &b;
        }
        ASSERT_NE(bag, nullptr);
        const DropTable& table = g_dropTables.at(bag->dropId);
        EXPECT_TRUE(std::any_of(table.entries.begin(), table.entries.end(), [&](const DropEntry& e) {
          return e.name == below;
        })) << Utf8(item.name);
      }
    }
  }
  EXPECT_GT(withBags, 10u);
}

}  // namespace
