/*
 * Runs the dialog's character search against a small store and checks which names reach the drop
 * character list, which message is recorded and which lists stay untouched. The tests go through
 * Search, which fills the edit and calls the handler directly, and then read the result list or
 * the recorded messages. Expected texts are written in UTF-8 and converted to GBK before they are
 * compared. The last test goes on from the search to a double click on a result.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/dlg_fixture.h"
#include "platform/message_box.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class CharacterSearchTest : public ViewTest {
 protected:
  // The order of these calls is the store order that results must follow, and the number is what
  // the status later shows as player_line. Two characters share the name 黄巾兵, at positions 2 and
  // 3, so that a test can tell a record from its name.
  void SetUp() override {
    ViewTest::SetUp();
    AddCharacter("关羽", 1);
    AddCharacter("关平", 2);
    AddCharacter("黄巾兵", 3);
    AddCharacter("黄巾兵", 4);
    AddCharacter("Boss关", 5);
    AddCharacter("中枪", 6);
  }
  void Search(std::string_view utf8) {
    dlg.m_characterSearchEdit.SetWindowText(Gbk(utf8));
    dlg.OnSearchCharacter();
  }
  const std::vector<std::string>& Results() const { return dlg.m_dropCharacterList.Entries(); }
};

struct SearchCase {
  std::string_view text;
  std::vector<std::string_view> expected;
};

class CharacterSearchCases : public CharacterSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(CharacterSearchCases, lists_matching_names_in_store_order) {
  Search(GetParam().text);
  std::vector<std::string> expected;
  for (std::string_view name : GetParam().expected) expected.push_back(Gbk(name));
  EXPECT_EQ(Results(), expected) << GetParam().text;
  EXPECT_TRUE(RecordedMessages().empty());
}

// Blanks around the text are ignored. Initials take one letter per syllable: gy finds 关羽 (guan yu)
// but not 关平 (guan ping), while guan finds all three names holding 关. Bossg mixes literal letters
// with an initial.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterSearchCases,
                         ::testing::Values(SearchCase{"关", {"关羽", "关平", "Boss关"}},
                                           SearchCase{" \t关羽\r\n", {"关羽"}},
                                           // A shared name is listed once per character.
                                           SearchCase{"黄巾", {"黄巾兵", "黄巾兵"}}, SearchCase{"Boss", {"Boss关"}},
                                           SearchCase{"枪", {"中枪"}},
                                           // Pinyin, initials, traditional characters.
                                           SearchCase{"guan", {"关羽", "关平", "Boss关"}},
                                           SearchCase{"hjb", {"黄巾兵", "黄巾兵"}}, SearchCase{"gy", {"关羽"}},
                                           SearchCase{"Bossg", {"Boss关"}}, SearchCase{"zhongqiang", {"中枪"}},
                                           SearchCase{"關羽", {"关羽"}}));

// Letters written in a name match by case, so boss misses Boss关 although small letters work as
// pinyin.
TEST_F(CharacterSearchTest, letters_of_other_case_find_nothing) {
  Search("boss");
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能搜索到相关的角色信息！"}));
}

// 中枪 is D6D0 C7B9; its middle bytes D0C7 are 星. Only whole characters match.
TEST_F(CharacterSearchTest, fragment_across_two_characters_finds_nothing) {
  Search("星");
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能搜索到相关的角色信息！"}));
}

TEST_F(CharacterSearchTest, nothing_found_shows_message_and_keeps_previous_results) {
  Search("关");
  Search("司马");
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能搜索到相关的角色信息！"}));
  EXPECT_EQ(Results(), GbkEntries({"关羽", "关平", "Boss关"}));
}

// The first search leaves three results. Their survival shows that blank text neither clears the
// list nor counts as a failed search.
TEST_F(CharacterSearchTest, blank_text_does_nothing) {
  Search("关");
  for (std::string_view blank : {"", " ", " \t\n\v\f\r "}) {
    Search(blank);
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(Results(), GbkEntries({"关羽", "关平", "Boss关"}));
  }
}

TEST_F(CharacterSearchTest, replaces_item_sources_and_their_bags_and_leaves_other_lists_alone) {
  // This entry comes from no search, so it must be gone once the single result is listed.
  dlg.m_dropCharacterList.AddString(Gbk("旧"));
  dlg.m_itemList.AddString(Gbk("物"));
  dlg.m_luckyBagList.AddString(Gbk("旧福袋"));
  Search("关平");
  EXPECT_EQ(Results(), GbkEntries({"关平"}));
  EXPECT_EQ(dlg.m_luckyBagList.GetCount(), 0);  // the bags of an item shown before
  EXPECT_EQ(dlg.m_itemList.Entries(), GbkEntries({"物"}));
  EXPECT_EQ(dlg.m_characterList.GetCount(), 6);
}

TEST_F(CharacterSearchTest, empty_store_shows_message) {
  CurrentStore().Clear();
  Search("关");
  EXPECT_EQ(RecordedMessages(), GbkEntries({"未能搜索到相关的角色信息！"}));
}

// Each result is a record: the second of two equal names shows the second character.
TEST_F(CharacterSearchTest, result_double_click_shows_that_entrys_own_record) {
  Search("黄巾");
  // Entries 0 and 1 of the results are positions 2 and 3 of the full list. A look-up by name would
  // give position 2 for both.
  for (const auto& [entry, position, status] : {std::tuple{0, 2, "player = 黄巾兵, player_line = 3"},
                                                std::tuple{1, 3, "player = 黄巾兵, player_line = 4"}}) {
    DoubleClick(dlg.m_dropCharacterList, entry, &CTavrelDlg::OnDblclkDropCharacterList);
    EXPECT_EQ(dlg.m_characterList.GetCurSel(), position) << entry;
    EXPECT_EQ(Status(), Gbk(status)) << entry;
  }
}

}  // namespace
}  // namespace tavrel::test
