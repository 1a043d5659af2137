/*
 * Runs the window's LoadAll over small data folders written by each test and checks what one load
 * touches: the store's tables, the window's lists and the messages shown. A load discards earlier
 * content before it fills anything. Without the character file it stops with only the header and
 * map tables filled; without the drop table file it goes on and says what is missing. Two global
 * flags mark a load or its drop table step as busy, and a busy part is refused with a message.
 */
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tavrel_dlg.h"
#include "loading/reader_test.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "support/message_recorder.h"
#include "views/lookup_messages.h"

using namespace tavrel;
using tavrel::test::MessageRecorder;
using tavrel::test::RecordedMessages;

namespace {

using Entries = std::vector<std::string>;

// The text is converted on the first call and then kept, so Gbk does not run during static
// initialization, when objects of other source files may not be constructed yet.
const std::string& PlayersMessage() {
  static const std::string text = Gbk("解析文件失败！没有找到Players.txt文件");
  return text;
}
const std::string& DropItemMessage() {
  static const std::string text = Gbk("解析文件失败！没有找到DropItem.txt");
  return text;
}
const std::string& BusyMessage() {
  static const std::string text = Gbk("正在解析文件中！！！");
  return text;
}

// Every container of the current store empty, and nothing noted.
bool StoreIsEmpty() { return CurrentStore() == StoreData{}; }

class LoadCommandTest : public ReaderTest {
 protected:
  // Creating the window loads nothing: the tests write their files afterwards and call LoadAll
  // themselves, and the busy test relies on the store still being empty until then.
  void SetUp() override {
    ReaderTest::SetUp();
    dialog_.SetDuplicateLineStream(&report_);
    dialog_.SetGameFolder(folder_.Root());
    dialog_.CreateHeadless();
  }
  // The flags are global and the busy tests set them by hand. A refused load leaves its flag set,
  // so without this reset the next test's load would be refused too.
  void TearDown() override {
    g_loadingAll = false;
    g_loadingDrops = false;
    ReaderTest::TearDown();
  }

  // Covers the special cases in one set: a character without a name, a name used twice, a negative
  // drop id, and drop id 5 given twice. Names are in traditional characters and come out
  // simplified. 福袋 is tied to drop table 30 through use_magic_id.
  void WriteFullDataSet() const {
    folder_.Write("officer.h", "#define off_將軍\t3\n");
    folder_.Write("Players.h", "#define role_關羽\t10\n");
    folder_.Write("stage.h", "#define city_許昌\t5\n");
    folder_.Write("monstermap.txt", "5 10\n");
    folder_.Write("army.txt", "[army]\nlist = 張飛\nmap = 6\n");
    folder_.Write("Players.txt",
                  "[character]\ncode = 關羽\noffice = 3\ndrop = 30\n"
                  "[character]\nhp = 1\n"
                  "[character]\ncode = 張飛\ndrop = 5\n"
                  "[character]\ncode = 關羽\n");
    folder_.Write("DROPITEM.TXT", "drop = 30, 長劍, 50\ndrop = 5, 福袋, 10\ndrop = -2, 長劍, 1\ndrop = 5\n");
    folder_.Write("item.txt", "[item]\ncode = 長劍\n");
    folder_.Write("item2.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 30\n");
  }

  // Gives every list and list view of the window some content, as the views would.
  void FillViews() {
    // An entry is selected as well, so that a test can see the selection go along with the
    // entries.
    for (CListBox* list : {&dialog_.m_characterList, &dialog_.m_dropIdList, &dialog_.m_itemList,
                           &dialog_.m_dropCharacterList, &dialog_.m_luckyBagList}) {
      list->AddString("old");
      list->SetCurSel(0);
    }
    for (CListCtrl* view : {&dialog_.m_dropInfo, &dialog_.m_basicInfo}) {
      view->InsertItem(0, "old");
      view->SetItemText(0, 1, "row");
    }
  }

  // Returns copies, so a result taken before a load can be compared with one taken after it. With
  // all five lists empty it equals std::vector<Entries>(5).
  std::vector<Entries> AllLists() const {
    return {dialog_.m_characterList.Entries(), dialog_.m_dropIdList.Entries(), dialog_.m_itemList.Entries(),
            dialog_.m_dropCharacterList.Entries(), dialog_.m_luckyBagList.Entries()};
  }

  // Declared before dialog_, so it is constructed first and destroyed last: the recorder exists
  // for the whole life of the window.
  MessageRecorder messages_;
  CTavrelDlg dialog_;
  std::ostringstream report_;
};

TEST_F(LoadCommandTest, fills_the_character_list_in_file_order_and_drop_ids_ascending) {
  WriteFullDataSet();
  dialog_.LoadAll();
  EXPECT_EQ(RecordedMessages(), Entries{});
  EXPECT_EQ(dialog_.m_characterList.Entries(), (Entries{Gbk("关羽"), "", Gbk("张飞"), Gbk("关羽")}));
  // Ids are ordered as numbers: as text, "30" would come before "5". The second drop = 5 adds no
  // entry, only the line in report_.
  EXPECT_EQ(dialog_.m_dropIdList.Entries(), (Entries{"-2", "5", "30"}));
  EXPECT_EQ(report_.str(), "dropitem id(5) duplicate !!!\n");
  // Office is the second field in the file but has index 2 here, so a field has been put in before
  // it. Its value 3 has been replaced by the name that officer.h defines as 3, in simplified
  // characters.
  EXPECT_EQ(g_players[0].fields[2].second, Gbk("off_将军"));
  EXPECT_EQ(g_items.size(), 2u);
  EXPECT_EQ(g_luckyBagsByDrop.at(30), std::set<std::string>{Gbk("福袋")});
  EXPECT_EQ(g_roleIds.size(), 1u);
  EXPECT_EQ(g_cityNames.size(), 1u);
  EXPECT_EQ(g_monsterMaps.size(), 1u);
  EXPECT_EQ(g_armyMaps.size(), 1u);
  EXPECT_FALSE(g_loadingAll);
  EXPECT_FALSE(g_loadingDrops);
}

// A window given no stream for them writes the repeated ids nowhere: not on standard output, not
// on standard error.
TEST_F(LoadCommandTest, without_a_duplicate_line_stream_nothing_is_written) {
  WriteFullDataSet();
  dialog_.SetDuplicateLineStream(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  // Both streams must get their own buffers back before out and err go out of scope, or std::cout
  // and std::cerr would keep pointers to destroyed buffers. That is done before the checks.
  std::streambuf* const outBefore = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const errBefore = std::cerr.rdbuf(err.rdbuf());
  dialog_.LoadAll();
  std::cout.rdbuf(outBefore);
  std::cerr.rdbuf(errBefore);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(report_.str(), "");
  EXPECT_EQ(dialog_.m_dropIdList.Entries(), (Entries{"-2", "5", "30"}));  // the load itself ran
}

// The views are filled first to show that they are emptied even though the load fails. The header
// and map files are missing too, but only Players.txt brings a message.
TEST_F(LoadCommandTest, without_data_folder_only_the_players_message_is_shown) {
  std::filesystem::remove_all(folder_.Root() / "data");
  FillViews();
  dialog_.LoadAll();
  EXPECT_EQ(RecordedMessages(), Entries{PlayersMessage()});
  EXPECT_TRUE(StoreIsEmpty());
  EXPECT_EQ(AllLists(), std::vector<Entries>(5));
  EXPECT_EQ(dialog_.m_dropInfo.GetItemCount(), 0);
  EXPECT_EQ(dialog_.m_basicInfo.GetItemCount(), 0);
}

// The drop table and item files are still in the folder, so their empty tables show that the load
// stops at the missing character file and does not go on to them.
TEST_F(LoadCommandTest, without_character_file_only_the_header_and_map_tables_are_filled) {
  WriteFullDataSet();
  std::filesystem::remove(folder_.DataPath("Players.txt"));
  dialog_.LoadAll();
  EXPECT_EQ(RecordedMessages(), Entries{PlayersMessage()});
  EXPECT_EQ(g_officeNames.size(), 1u);
  EXPECT_EQ(g_armyMaps.size(), 1u);
  EXPECT_TRUE(g_players.empty());
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_items.empty());
  EXPECT_TRUE(g_luckyBags.empty());
  EXPECT_EQ(AllLists(), std::vector<Entries>(5));
}

// The counts in the message come from this data set: four character records, including the unnamed
// one, and one item from each of the two item files. The bag is still known, since it is found
// among the items.
TEST_F(LoadCommandTest, without_drop_table_file_characters_and_items_still_load) {
  WriteFullDataSet();
  std::filesystem::remove(folder_.DataPath("DROPITEM.TXT"));
  dialog_.LoadAll();
  // The missing file's message, and what was read with it: the load did not fail.
  EXPECT_EQ(
      RecordedMessages(),
      Entries{DropItemMessage() + Gbk("\n\n已读取 4 个角色和 2 个物品；没有掉落表，角色和福袋的掉落信息是空的。")});
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 4);
  EXPECT_EQ(dialog_.m_dropIdList.GetCount(), 0);
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_TRUE(g_itemDropIds.empty());
  EXPECT_EQ(g_items.size(), 2u);
  EXPECT_EQ(g_luckyBags.size(), 1u);
}

// An empty list of characters says why: Players.txt read and empty, or not read at all.
TEST_F(LoadCommandTest, an_empty_character_list_says_whether_the_file_held_nothing_or_was_not_read) {
  folder_.Write("Players.txt", "");
  dialog_.LoadAll();
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 0);
  EXPECT_EQ(test::Utf8(dialog_.m_characterList.CueText()),
            "data/Players.txt 已读取，但其中没有角色：文件是空的，或没有一个角色区块。");
  std::filesystem::remove(folder_.DataPath("Players.txt"));
  dialog_.LoadAll();
  EXPECT_TRUE(test::Utf8(dialog_.m_characterList.CueText()).starts_with("还没有读取角色。"));
}

// The store is copied by value; a reference would compare the second load with itself. A load that
// added to the old tables would show up here as doubled entries.
TEST_F(LoadCommandTest, loading_twice_gives_the_same_store_and_lists) {
  WriteFullDataSet();
  dialog_.LoadAll();
  const StoreData firstStore = CurrentStore();
  const auto firstLists = AllLists();
  dialog_.LoadAll();
  EXPECT_TRUE(CurrentStore() == firstStore);
  EXPECT_EQ(AllLists(), firstLists);
  EXPECT_EQ(RecordedMessages(), Entries{});
}

// The second data set leaves nothing to fill these tables: 趙雲 has no drop and table 7 has no
// items. item2.txt is still there, yet g_items must be empty, so without item.txt it adds nothing.
TEST_F(LoadCommandTest, nothing_of_an_earlier_load_survives) {
  WriteFullDataSet();
  dialog_.LoadAll();
  folder_.Write("Players.txt", "[character]\ncode = 趙雲\n");
  folder_.Write("DROPITEM.TXT", "drop = 7\n");
  std::filesystem::remove(folder_.DataPath("item.txt"));
  std::filesystem::remove(folder_.DataPath("army.txt"));
  dialog_.LoadAll();
  EXPECT_EQ(dialog_.m_characterList.Entries(), Entries{Gbk("赵云")});
  EXPECT_EQ(dialog_.m_dropIdList.Entries(), Entries{"7"});
  EXPECT_TRUE(g_dropOwners.empty());
  EXPECT_TRUE(g_itemDropIds.empty());
  EXPECT_TRUE(g_items.empty());
  EXPECT_TRUE(g_itemsByName.empty());
  EXPECT_TRUE(g_luckyBagsByDrop.empty());
  EXPECT_TRUE(g_armyMaps.empty());
}

// What the load produces is cleared, what the user entered is kept. Clearing the detail views
// removes rows only: the two columns of m_dropInfo must remain.
TEST_F(LoadCommandTest, views_and_status_line_are_emptied_but_search_texts_and_type_choice_remain) {
  WriteFullDataSet();
  FillViews();
  dialog_.m_characterSearchEdit.SetWindowText(Gbk("关"));
  dialog_.m_itemSearchEdit.SetWindowText(Gbk("剑"));
  dialog_.m_typeFilter.SetCurSel(3);
  dialog_.SetDlgItemText(IDC_STATUS_GROUP, "player = x");
  const Entries typeChoices = dialog_.m_typeFilter.Entries();

  dialog_.LoadAll();

  EXPECT_EQ(dialog_.m_itemList.GetCount(), 0);
  EXPECT_EQ(dialog_.m_dropCharacterList.GetCount(), 0);
  EXPECT_EQ(dialog_.m_luckyBagList.GetCount(), 0);
  EXPECT_EQ(dialog_.m_characterList.GetCurSel(), -1);
  EXPECT_EQ(dialog_.m_dropIdList.GetCurSel(), -1);
  EXPECT_EQ(dialog_.m_dropInfo.GetItemCount(), 0);
  EXPECT_EQ(dialog_.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(dialog_.m_dropInfo.Columns().size(), 2u);
  EXPECT_EQ(dialog_.m_characterSearchEdit.GetWindowText(), Gbk("关"));
  EXPECT_EQ(dialog_.m_itemSearchEdit.GetWindowText(), Gbk("剑"));
  EXPECT_EQ(dialog_.m_typeFilter.GetCurSel(), 3);
  EXPECT_EQ(dialog_.m_typeFilter.Entries(), typeChoices);
  // The status line named the character shown (its line in a file now read again): it goes with
  // the detail, back to what it says before a character is shown.
  EXPECT_EQ(test::Utf8(dialog_.GetDlgItemText(IDC_STATUS_GROUP)), tavrel::kIdleStatusText);
}

// Setting the flag by hand stands for a load still running. The refusal must come before any
// clearing, and the flag must stay set, because it belongs to the load that is running.
TEST_F(LoadCommandTest, busy_load_shows_its_message_and_changes_nothing) {
  WriteFullDataSet();
  FillViews();
  const auto listsBefore = AllLists();
  g_loadingAll = true;
  dialog_.LoadAll();
  EXPECT_EQ(RecordedMessages(), Entries{BusyMessage()});
  EXPECT_EQ(AllLists(), listsBefore);
  EXPECT_EQ(dialog_.m_dropInfo.GetItemCount(), 1);
  EXPECT_TRUE(StoreIsEmpty());
  EXPECT_TRUE(g_loadingAll);
}

// Only the drop table step is refused: the four characters and both items still load around it,
// and the load clears its own flag at the end.
TEST_F(LoadCommandTest, busy_drop_table_step_is_skipped_with_its_message) {
  WriteFullDataSet();
  g_loadingDrops = true;
  dialog_.LoadAll();
  EXPECT_EQ(RecordedMessages(), Entries{BusyMessage()});
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 4);
  EXPECT_EQ(dialog_.m_dropIdList.GetCount(), 0);
  EXPECT_TRUE(g_dropTables.empty());
  EXPECT_EQ(g_items.size(), 2u);
  EXPECT_FALSE(g_loadingAll);
}

}  // namespace
