/*
 * Runs the window's item search and type filter on a headless dialog and checks which names reach
 * the item list, in which order, and when a message appears. The fixtures store records, set the
 * edit text or the filter choice, and call the handler. Names are UTF-8 in the source but are
 * compared as GBK bytes, as the list holds them. The two handlers treat a miss differently: the
 * search keeps the old results and shows a message, the filter empties the list silently.
 */
#include <gtest/gtest.h>

#include "app/dlg_fixture.h"
#include "platform/message_box.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class ItemSearchTest : public ViewTest {
 protected:
  // The cases below rely on these six records and their order: "vip" must give VIP宝箱 before vip卡,
  // and the repeated 青龙刀 makes each hit on that name count twice. A new record whose name, pinyin
  // or initials match a case text changes that case.
  void SetUp() override {
    ViewTest::SetUp();
    AddItem("VIP宝箱", {{"type", "itemTypeItem,itemTypeLetto"}});
    AddItem("vip卡", {{"type", "itemTypeItem,itemTypeNoUse"}});
    AddItem("青龙刀", {{"type", "itemTypeWeapon,itemTypeLance"}});
    AddItem("中枪", {{"type", "itemTypeWeapon,itemTypeSword"}});
    AddItem("怉甲", {{"type", "itemTypeArmor"}});
    AddItem("青龙刀", {{"type", "itemTypeWeapon,itemTypeLance"}});  // also in the second file
  }
  void Search(std::string_view utf8) {
    dlg.m_itemSearchEdit.SetWindowText(Gbk(utf8));
    dlg.OnSearchItem();
  }
  const std::vector<std::string>& Results() const { return dlg.m_itemList.Entries(); }
};

// The views do not own their text. String literals live as long as the program, so they are still
// valid when the tests run; a temporary std::string would not be.
struct SearchCase {
  std::string_view text;
  std::vector<std::string_view> expected;
};

class ItemSearchCases : public ItemSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ItemSearchCases, lists_matching_names_in_store_order) {
  Search(GetParam().text);
  std::vector<std::string> expected;
  for (std::string_view name : GetParam().expected) expected.push_back(Gbk(name));
  EXPECT_EQ(Results(), expected) << GetParam().text;
  EXPECT_TRUE(RecordedMessages().empty());
}

// Pinyin forms can be mixed: "qld" is the initials of qing long dao, "VIPbx" is plain letters
// followed by the initials of bao xiang, and "zhongq" is a whole syllable followed by an initial.
INSTANTIATE_TEST_SUITE_P(Cases, ItemSearchCases,
                         ::testing::Values(
                             // ASCII letters match without regard to case on both sides.
                             SearchCase{"vip", {"VIP宝箱", "vip卡"}}, SearchCase{"VIP", {"VIP宝箱", "vip卡"}},
                             SearchCase{"VIP宝箱", {"VIP宝箱"}}, SearchCase{"Vip卡", {"vip卡"}},
                             // Blanks around the text are ignored; a name in both files is listed twice.
                             SearchCase{" \t青龙\r\n", {"青龙刀", "青龙刀"}}, SearchCase{"枪", {"中枪"}},
                             // A character whose second byte reads as 'A' is found by itself.
                             SearchCase{"怉", {"怉甲"}},
                             // Pinyin, initials, traditional characters; each record once.
                             SearchCase{"qinglong", {"青龙刀", "青龙刀"}}, SearchCase{"qld", {"青龙刀", "青龙刀"}},
                             SearchCase{"VIPbx", {"VIP宝箱"}}, SearchCase{"vipk", {"vip卡"}},
                             SearchCase{"zhongq", {"中枪"}}, SearchCase{"青龍", {"青龙刀", "青龙刀"}}));

struct MissCase {
  const char* what;
  std::string_view text;
};

class ItemSearchMisses : public ItemSearchTest, public ::testing::WithParamInterface<MissCase> {};

// The first search leaves two entries, so a list kept can be told from one emptied. Exactly one
// message also shows that the first search raised none.
TEST_P(ItemSearchMisses, shows_message_and_keeps_previous_results) {
  Search("青龙");
  Search(GetParam().text);
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能搜索到相关的物品信息！"})) << GetParam().what;
  EXPECT_EQ(Results(), GbkEntries({"青龙刀", "青龙刀"}));
}

// The "a" and "A" cases also fix where pinyin may match: bao, dao and qiang contain an a, but not
// at the start of the syllable, so nothing is found.
INSTANTIATE_TEST_SUITE_P(Cases, ItemSearchMisses,
                         ::testing::Values(MissCase{"no such name", "赤兔"},
                                           // 中枪 is D6D0 C7B9; its middle bytes D0C7 are 星.
                                           MissCase{"across two characters", "星"},
                                           // 怉 is 90 41: its second byte is no letter 'a'.
                                           MissCase{"letter inside a character", "a"},
                                           MissCase{"capital inside a character", "A"}));

TEST_F(ItemSearchTest, blank_text_does_nothing) {
  Search("青龙");
  Search(" \t\n\v\f\r");
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_EQ(Results(), GbkEntries({"青龙刀", "青龙刀"}));
}

TEST_F(ItemSearchTest, leaves_other_lists_and_detail_alone) {
  dlg.m_dropCharacterList.AddString(Gbk("甲"));
  dlg.m_luckyBagList.AddString(Gbk("乙"));
  dlg.m_basicInfo.InsertItem(0, "x");
  Search("vip");
  EXPECT_EQ(dlg.m_dropCharacterList.GetCount(), 1);
  EXPECT_EQ(dlg.m_luckyBagList.GetCount(), 1);
  EXPECT_EQ(dlg.m_basicInfo.GetItemCount(), 1);
}

TEST_F(ItemSearchTest, empty_store_shows_message) {
  CurrentStore().Clear();
  Search("vip");
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能搜索到相关的物品信息！"}));
}

class ItemFilterTest : public ViewTest {
 protected:
  // ASSERT_EQ needs a void function and returns only from this helper: after a choice that could
  // not be selected, the handler does not run but the calling test goes on.
  void Filter(int choice) {
    ASSERT_EQ(dlg.m_typeFilter.SetCurSel(choice), choice);
    dlg.OnFilterItems();
  }
  const std::vector<std::string>& Results() const { return dlg.m_itemList.Entries(); }
};

// Only the first type field counts, so 两面 is listed under 7 (itemTypeHead) and not under 18
// (itemTypeItem). 技能书 has cost before type, so the field must be found by its key, and 无类, without
// a type, is never listed.
TEST_F(ItemFilterTest, choice_lists_items_whose_first_type_matches) {
  AddItem("短剑", {{"type", "itemTypeWeapon,itemTypeSword"}});
  AddItem("福袋", {{"type", "itemTypeItem,itemTypeLetto"}});
  AddItem("技能书", {{"cost", "1"}, {"type", "itemTypeItem,itemTypeSkillBook"}});
  AddItem("两面", {{"type", "itemTypeHead"}, {"type", "itemTypeItem"}});
  AddItem("无类", {{"cost", "1"}});
  AddItem("福袋", {{"type", "itemTypeItem,itemTypeLetto"}});

  Filter(18);
  EXPECT_EQ(Results(), GbkEntries({"福袋", "技能书", "福袋"}));
  Filter(7);
  EXPECT_EQ(Results(), GbkEntries({"两面"}));
  Filter(0);
  EXPECT_EQ(Results(), GbkEntries({"短剑"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(ItemFilterTest, separator_empties_the_list) {
  AddItem("短剑", {{"type", "itemTypeWeapon,itemTypeSword"}});
  for (int separator : {6, 17}) {
    Filter(0);
    ASSERT_EQ(Results().size(), 1u);
    Filter(separator);
    EXPECT_TRUE(Results().empty());
  }
  EXPECT_TRUE(RecordedMessages().empty());
}

// itemTypeArm is the beginning of itemTypeArmor, so a prefix comparison would list 铠 under 11 as
// well. Tokens must match whole.
TEST_F(ItemFilterTest, similar_tokens_are_told_apart) {
  AddItem("铠", {{"type", "itemTypeArmor,itemTypeNoUse"}});
  AddItem("腕", {{"type", "itemTypeArm,itemTypeNoUse"}});
  AddItem("小盾", {{"type", "itemTypeSmallShield"}});
  AddItem("大盾", {{"type", "itemTypeShield"}});
  Filter(11);
  EXPECT_EQ(Results(), GbkEntries({"腕"}));
  Filter(8);
  EXPECT_EQ(Results(), GbkEntries({"铠"}));
  Filter(15);
  EXPECT_EQ(Results(), GbkEntries({"大盾"}));
  Filter(14);
  EXPECT_EQ(Results(), GbkEntries({"小盾"}));
}

TEST_F(ItemFilterTest, nothing_matches_empties_list_without_message) {
  AddItem("短剑", {{"type", "itemTypeWeapon,itemTypeSword"}});
  dlg.m_itemList.AddString(Gbk("旧"));
  Filter(16);
  EXPECT_TRUE(Results().empty());
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(ItemFilterTest, unnamed_item_listed_as_empty_entry) {
  AddItem("", {{"type", "itemTypeHorse"}});
  Filter(16);
  EXPECT_EQ(Results(), std::vector<std::string>{""});
}

// This differs from a separator, which is a selected entry and empties the list: with index -1 the
// old entries stay.
TEST_F(ItemFilterTest, no_choice_selected_does_nothing) {
  AddItem("短剑", {{"type", "itemTypeWeapon,itemTypeSword"}});
  dlg.m_itemList.AddString(Gbk("旧"));
  dlg.m_typeFilter.SetCurSel(-1);
  dlg.OnFilterItems();
  EXPECT_EQ(Results(), GbkEntries({"旧"}));
}

TEST_F(ItemFilterTest, start_up_choice_is_short_weapons) {
  AddItem("短剑", {{"type", "itemTypeWeapon,itemTypeSword"}});
  AddItem("长枪", {{"type", "itemTypeWeapon,itemTypeLance"}});
  dlg.OnFilterItems();
  EXPECT_EQ(Results(), GbkEntries({"短剑"}));
}

}  // namespace
}  // namespace tavrel::test
