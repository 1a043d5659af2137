// The main window's lookups through its widgets: the load, the character and item views, the
// searches, the filter and the lucky-bag hand-over.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/message_box.h"
#include "support/fixture.h"
#include "views/item_type_filter.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Opens the main window on the small world but does not load it. Tests choose ID_LOAD_ALL
// themselves, which lets them look at the empty window or remove data files first.
class MainWindowTest : public WindowTest {
 protected:
  MainWindowTest() {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
  }
  DataFolder folder_;
};

// Builds the expected entries from UTF-8 literals. Comparing QStringLists checks order and count
// too, so a list with one extra row fails.
QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list;
}

TEST_F(MainWindowTest, before_load_lists_are_empty_and_type_filter_shows_first_entry) {
  for (int id : {IDC_CHARACTER_LIST, IDC_DROP_ID_LIST, IDC_ITEM_LIST, IDC_DROP_CHARACTER_LIST, IDC_LUCKY_BAG_LIST})
    EXPECT_TRUE(Entries(id).isEmpty()) << id;
  auto* combo = Widget<QComboBox>(IDC_TYPE_FILTER);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), static_cast<int>(ItemTypeFilterChoices().size()));
  EXPECT_EQ(Text(combo->currentText()), "短兵");
  // The separator is an entry of its own and takes up an index, so positions such as 18 for 物品
  // count it as well.
  EXPECT_EQ(Text(combo->itemText(6)), "-----");
  EXPECT_EQ(Text(combo->itemText(18)), "物品");
}

TEST_F(MainWindowTest, load_command_fills_character_and_drop_table_lists) {
  ChooseMenu(ID_LOAD_ALL);
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST), Strings({"火狐", "山贼"}));
  EXPECT_EQ(Entries(IDC_DROP_ID_LIST), Strings({"5", "7", "9"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(MainWindowTest, character_double_click_fills_detail_drop_table_and_status) {
  ChooseMenu(ID_LOAD_ALL);
  DoubleClick(IDC_CHARACTER_LIST, 1);
  // The double-click must also have moved the selection in the dialog's object, not just in the
  // widget.
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 1);
  // The list views show exactly what the view put into their objects.
  ASSERT_GT(dlg_.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(static_cast<int>(Column(IDC_BASIC_INFO, 0).size()), dlg_.m_basicInfo.GetItemCount());
  EXPECT_EQ(Text(Column(IDC_BASIC_INFO, 1).front()), Utf8(dlg_.m_basicInfo.GetItemText(0, 1)));
  EXPECT_EQ(Column(IDC_DROP_INFO, 0), Strings({"短剑"}));
  EXPECT_EQ(Column(IDC_DROP_INFO, 1), Strings({"10"}));
  // The list holds 5, 7, 9, so table 7 is row 1.
  EXPECT_EQ(CurrentRow(IDC_DROP_ID_LIST), 1);  // table 7 selected
  const QString status = Widget<QGroupBox>(IDC_STATUS_GROUP)->title();
  EXPECT_TRUE(status.startsWith(QString::fromUtf8("player = 山贼, player_line = "))) << Text(status);
  EXPECT_TRUE(status.contains(QStringLiteral("drop = 7"))) << Text(status);
}

TEST_F(MainWindowTest, item_search_and_double_click_list_droppers_and_lucky_bags) {
  ChooseMenu(ID_LOAD_ALL);
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("回复"));
  Click(IDC_ITEM_SEARCH);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"回复丹"}));
  DoubleClick(IDC_ITEM_LIST, 0);
  // 火狐 alone is listed: 山贼's table holds just 短剑. The bag 宝箱福袋 also yields the pill and goes to
  // its own list.
  EXPECT_EQ(Entries(IDC_DROP_CHARACTER_LIST), Strings({"火狐"}));
  EXPECT_EQ(Entries(IDC_LUCKY_BAG_LIST), Strings({"宝箱福袋"}));
  EXPECT_FALSE(Column(IDC_BASIC_INFO, 1).isEmpty());
}

TEST_F(MainWindowTest, lucky_bag_double_click_shows_the_bags_drop_table) {
  ChooseMenu(ID_LOAD_ALL);
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("回复"));
  Click(IDC_ITEM_SEARCH);
  // The lucky bag list is filled by showing an item, so this has to come before the double-click
  // on the bag.
  DoubleClick(IDC_ITEM_LIST, 0);
  DoubleClick(IDC_LUCKY_BAG_LIST, 0);
  EXPECT_EQ(CurrentRow(IDC_DROP_ID_LIST), 2);  // table 9
  EXPECT_EQ(Column(IDC_DROP_INFO, 0), Strings({"回复丹"}));
  EXPECT_EQ(Column(IDC_DROP_INFO, 1), Strings({"1"}));
}

TEST_F(MainWindowTest, drop_character_double_click_selects_and_shows_the_character) {
  ChooseMenu(ID_LOAD_ALL);
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("短剑"));
  Click(IDC_ITEM_SEARCH);
  DoubleClick(IDC_ITEM_LIST, 0);
  EXPECT_EQ(Entries(IDC_DROP_CHARACTER_LIST), Strings({"火狐", "山贼"}));
  // Row 1 is 山贼 in this list and in the character list alike. Its single drop value, 10, tells its
  // table from 火狐's, which has two rows.
  DoubleClick(IDC_DROP_CHARACTER_LIST, 1);
  EXPECT_EQ(CurrentRow(IDC_CHARACTER_LIST), 1);
  EXPECT_EQ(Column(IDC_DROP_INFO, 1), Strings({"10"}));
}

TEST_F(MainWindowTest, type_filter_chosen_in_the_combo_lists_matching_items) {
  ChooseMenu(ID_LOAD_ALL);
  auto* combo = Widget<QComboBox>(IDC_TYPE_FILTER);
  combo->setCurrentIndex(18);  // "物品"
  // The choice reaches the object at once, but the item list changes when the filter button is
  // clicked.
  EXPECT_EQ(dlg_.m_typeFilter.GetCurSel(), 18);
  Click(IDC_FILTER);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"回复丹", "宝箱福袋"}));
  // Going back to 短兵 has to replace the two earlier entries, not add to them.
  combo->setCurrentIndex(0);
  Click(IDC_FILTER);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"短剑"}));
}

TEST_F(MainWindowTest, character_search_typed_text_reaches_the_handler) {
  ChooseMenu(ID_LOAD_ALL);
  Type(IDC_CHARACTER_SEARCH_EDIT, QString::fromUtf8("山"));
  // The object's text needs Utf8() before it can be compared with a UTF-8 literal.
  EXPECT_EQ(Utf8(dlg_.m_characterSearchEdit.GetWindowText()), "山");
  Click(IDC_CHARACTER_SEARCH);
  EXPECT_EQ(Entries(IDC_DROP_CHARACTER_LIST), Strings({"山贼"}));
}

TEST_F(MainWindowTest, item_search_typed_in_pinyin_lists_the_item) {
  ChooseMenu(ID_LOAD_ALL);
  // Full syllables and initials can be mixed: "hui" and "fu" in full, then "d" for 丹.
  Type(IDC_ITEM_SEARCH_EDIT, QStringLiteral("huifud"));
  Click(IDC_ITEM_SEARCH);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"回复丹"}));
  // Initials alone, in capitals: D and J for 短剑 (duan jian).
  Type(IDC_ITEM_SEARCH_EDIT, QStringLiteral("DJ"));
  Click(IDC_ITEM_SEARCH);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"短剑"}));
  // Traditional characters find the simplified name 宝箱福袋.
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("寶箱"));
  Click(IDC_ITEM_SEARCH);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"宝箱福袋"}));
  // The character search takes pinyin as well: "shan" in full and "z" for 贼.
  Type(IDC_CHARACTER_SEARCH_EDIT, QStringLiteral("shanz"));
  Click(IDC_CHARACTER_SEARCH);
  EXPECT_EQ(Entries(IDC_DROP_CHARACTER_LIST), Strings({"山贼"}));
  // No search above came up empty, as that would have shown a warning box.
  EXPECT_TRUE(closer_->SeenBoxes().empty());
}

TEST_F(MainWindowTest, search_without_result_shows_warning_box_and_keeps_list) {
  ChooseMenu(ID_LOAD_ALL);
  // A successful search first, so that there is an entry the failed one could wrongly clear.
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("回复"));
  Click(IDC_ITEM_SEARCH);
  Type(IDC_ITEM_SEARCH_EDIT, QStringLiteral("zzz"));
  Click(IDC_ITEM_SEARCH);
  // Fatal, because front() on an empty list is undefined.
  ASSERT_EQ(closer_->SeenBoxes().size(), 1u);
  const auto& box = closer_->SeenBoxes().front();
  EXPECT_EQ(Text(box.caption), "Tavrel");
  EXPECT_TRUE(box.warningIcon);
  EXPECT_TRUE(box.okOnly);
  EXPECT_EQ(Text(box.text), Utf8(RecordedMessages().back()));
  EXPECT_EQ(Entries(IDC_ITEM_LIST), Strings({"回复丹"}));
}

TEST_F(MainWindowTest, load_without_data_shows_players_message_on_screen) {
  // The data goes after the window has opened and before the load, so the failure arises in the
  // load command.
  std::filesystem::remove_all(folder_.Root() / "data");
  ChooseMenu(ID_LOAD_ALL);
  ASSERT_EQ(closer_->SeenBoxes().size(), 1u);
  EXPECT_EQ(Text(closer_->SeenBoxes().front().text), "解析文件失败！没有找到Players.txt文件");
  EXPECT_TRUE(Entries(IDC_CHARACTER_LIST).isEmpty());
}

TEST_F(MainWindowTest, click_on_entry_selects_it_in_the_object) {
  ChooseMenu(ID_LOAD_ALL);
  auto* view = Widget<QListView>(IDC_CHARACTER_LIST);
  // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates,
  // so both must refer to it.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 1);
  EXPECT_TRUE(Column(IDC_BASIC_INFO, 0).isEmpty());  // a single click shows nothing
}

// The refresh before a message box: what the handler changed before the box is already shown.
TEST_F(MainWindowTest, message_box_during_handler_sees_widgets_already_refreshed) {
  // With the drop file gone but Players.txt in place, the load gets as far as the characters
  // before it has something to report.
  std::filesystem::remove(folder_.DataPath("DROPITEM.TXT"));
  // Stays -1 if no box ever appears, which differs from 0, a box shown over a still empty list.
  int charactersShownWithBox = -1;
  // Otherwise the fixture's closer could dismiss the box before the poll has counted the entries.
  closer_.reset();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // The timer also fires inside the box's own event loop. Ticks that find no message box do
    // nothing; the first that finds one counts the entries, then accepts the box so that the load
    // can go on.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    charactersShownWithBox = static_cast<int>(Entries(IDC_CHARACTER_LIST).size());
    box->accept();
  });
  // Started before the command, because ChooseMenu does not return while the box is open.
  poll.start(10);
  ChooseMenu(ID_LOAD_ALL);
  // 火狐 and 山贼 were both on screen while the box was still up.
  EXPECT_EQ(charactersShownWithBox, 2);
}

}  // namespace
}  // namespace tavrel::test
