// The main window's lookups through its widgets: the load, the character and item views, the
// searches, the filter and the lucky-bag hand-over.
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/message_box.h"
#include "support/fixture.h"
#include "window_fixture.h"

namespace tavrel::test {
namespace {

class MainWindowTest : public WindowTest {
 protected:
  MainWindowTest() {
    WriteSmallWorld(folder_);
    OpenMain();
  }
  DataFolder folder_;
};

QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list;
}

TEST_F(MainWindowTest, BeforeLoad_ListsAreEmptyAndTypeFilterShowsFirstEntry) {
  for (int id : {1005, 1000, 1010, 1011, 1012}) EXPECT_TRUE(Entries(id).isEmpty()) << id;
  auto* combo = Widget<QComboBox>(1019);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 19);
  EXPECT_EQ(Text(combo->currentText()), "短兵");
  EXPECT_EQ(Text(combo->itemText(6)), "-----");
  EXPECT_EQ(Text(combo->itemText(18)), "物品");
}

TEST_F(MainWindowTest, LoadCommand_FillsCharacterAndDropTableLists) {
  ChooseMenu(32771);
  EXPECT_EQ(Entries(1005), Strings({"火狐", "山贼"}));
  EXPECT_EQ(Entries(1000), Strings({"5", "7", "9"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(MainWindowTest, CharacterDoubleClick_FillsDetailDropTableAndStatus) {
  ChooseMenu(32771);
  DoubleClick(1005, 1);
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 1);
  // The list views show exactly what the view put into their objects.
  ASSERT_GT(dlg_.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(static_cast<int>(Column(1014, 0).size()), dlg_.m_basicInfo.GetItemCount());
  EXPECT_EQ(Text(Column(1014, 1).front()), Utf8(dlg_.m_basicInfo.GetItemText(0, 1)));
  EXPECT_EQ(Column(1002, 0), Strings({"短剑"}));
  EXPECT_EQ(Column(1002, 1), Strings({"10"}));
  EXPECT_EQ(CurrentRow(1000), 1);  // table 7 selected
  const QString status = Widget<QGroupBox>(1003)->title();
  EXPECT_TRUE(status.startsWith(QString::fromUtf8("player = 山贼, player_line = "))) << Text(status);
  EXPECT_TRUE(status.contains(QStringLiteral("drop = 7"))) << Text(status);
}

TEST_F(MainWindowTest, ItemSearchAndDoubleClick_ListDroppersAndLuckyBags) {
  ChooseMenu(32771);
  Type(1008, QString::fromUtf8("回复"));
  Click(1009);
  EXPECT_EQ(Entries(1010), Strings({"回复丹"}));
  DoubleClick(1010, 0);
  EXPECT_EQ(Entries(1011), Strings({"火狐"}));
  EXPECT_EQ(Entries(1012), Strings({"宝箱福袋"}));
  EXPECT_FALSE(Column(1014, 1).isEmpty());
}

TEST_F(MainWindowTest, LuckyBagDoubleClick_ShowsTheBagsDropTable) {
  ChooseMenu(32771);
  Type(1008, QString::fromUtf8("回复"));
  Click(1009);
  DoubleClick(1010, 0);
  DoubleClick(1012, 0);
  EXPECT_EQ(CurrentRow(1000), 2);  // table 9
  EXPECT_EQ(Column(1002, 0), Strings({"回复丹"}));
  EXPECT_EQ(Column(1002, 1), Strings({"1"}));
}

TEST_F(MainWindowTest, DropCharacterDoubleClick_SelectsAndShowsTheCharacter) {
  ChooseMenu(32771);
  Type(1008, QString::fromUtf8("短剑"));
  Click(1009);
  DoubleClick(1010, 0);
  EXPECT_EQ(Entries(1011), Strings({"火狐", "山贼"}));
  DoubleClick(1011, 1);
  EXPECT_EQ(CurrentRow(1005), 1);
  EXPECT_EQ(Column(1002, 1), Strings({"10"}));
}

TEST_F(MainWindowTest, TypeFilter_ChosenInTheComboListsMatchingItems) {
  ChooseMenu(32771);
  auto* combo = Widget<QComboBox>(1019);
  combo->setCurrentIndex(18);  // "物品"
  EXPECT_EQ(dlg_.m_typeFilter.GetCurSel(), 18);
  Click(1013);
  EXPECT_EQ(Entries(1010), Strings({"回复丹", "宝箱福袋"}));
  combo->setCurrentIndex(0);
  Click(1013);
  EXPECT_EQ(Entries(1010), Strings({"短剑"}));
}

TEST_F(MainWindowTest, CharacterSearch_TypedTextReachesTheHandler) {
  ChooseMenu(32771);
  Type(1006, QString::fromUtf8("山"));
  EXPECT_EQ(Utf8(dlg_.m_characterSearchEdit.GetWindowText()), "山");
  Click(1007);
  EXPECT_EQ(Entries(1011), Strings({"山贼"}));
}

TEST_F(MainWindowTest, SearchWithoutResult_ShowsWarningBoxAndKeepsList) {
  ChooseMenu(32771);
  Type(1008, QString::fromUtf8("回复"));
  Click(1009);
  Type(1008, QStringLiteral("zzz"));
  Click(1009);
  ASSERT_EQ(closer_->SeenBoxes().size(), 1u);
  const auto& box = closer_->SeenBoxes().front();
  EXPECT_EQ(Text(box.caption), "Tavrel");
  EXPECT_TRUE(box.warningIcon);
  EXPECT_TRUE(box.okOnly);
  EXPECT_EQ(Text(box.text), Utf8(RecordedMessages().back()));
  EXPECT_EQ(Entries(1010), Strings({"回复丹"}));
}

TEST_F(MainWindowTest, LoadWithoutData_ShowsPlayersMessageOnScreen) {
  std::filesystem::remove_all(folder_.Root() / "data");
  ChooseMenu(32771);
  ASSERT_EQ(closer_->SeenBoxes().size(), 1u);
  EXPECT_EQ(Text(closer_->SeenBoxes().front().text), "解析文件失败！没有找到Players.txt文件");
  EXPECT_TRUE(Entries(1005).isEmpty());
}

TEST_F(MainWindowTest, ClickOnEntry_SelectsItInTheObject) {
  ChooseMenu(32771);
  auto* view = Widget<QListView>(1005);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 1);
  EXPECT_TRUE(Column(1014, 0).isEmpty());  // a single click shows nothing
}

// The refresh before a message box: what the handler changed before the box is already shown.
TEST_F(MainWindowTest, MessageBoxDuringHandler_SeesWidgetsAlreadyRefreshed) {
  std::filesystem::remove(folder_.DataPath("DROPITEM.TXT"));
  int charactersShownWithBox = -1;
  closer_.reset();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    charactersShownWithBox = static_cast<int>(Entries(1005).size());
    box->accept();
  });
  poll.start(10);
  ChooseMenu(32771);
  EXPECT_EQ(charactersShownWithBox, 2);
}

}  // namespace
}  // namespace tavrel::test
