// "比较版本..." through the widgets: the changes listed, filtered with Enter in the filter field,
// the selected lines copied with "复制", and a double-click that shows the record.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/game_folder.h"
#include "app/version_diff_dlg.h"
#include "platform/folder_picker.h"
#include "platform/qt/clipboard.h"
#include "platform/text_codec.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Answers the folder chooser with the older version's folder.
class OldVersionPicker : public FolderPickerPresenter {
 public:
  // Registering itself makes every folder question asked while this object lives come here, so no
  // real chooser opens and waits for input. The destructor takes the registration back, which
  // keeps a later test from calling a destroyed picker.
  explicit OldVersionPicker(std::filesystem::path folder) : folder_(std::move(folder)) {
    SetFolderPickerPresenter(this);
  }
  ~OldVersionPicker() override { SetFolderPickerPresenter(nullptr); }
  // Both arguments are ignored: the answer is the same folder whatever is asked, and a cancelled
  // choice (an empty optional) does not occur.
  std::optional<std::string> Choose(const std::string&, const std::string&) override {
    return game_folder::ToUtf8(folder_);
  }

 private:
  std::filesystem::path folder_;
};

// Loads the small world as the current version and keeps an edited copy under old/data for the
// picker to hand out. The base class is built first, so the application exists before the members
// here.
class VersionDiffWindowTest : public WindowTest {
 protected:
  VersionDiffWindowTest() : picker_(folder_.Root() / "old") {
    WriteSmallWorld(folder_);
    const std::filesystem::path old = folder_.Root() / "old" / "data";
    std::filesystem::create_directories(old);
    // Against WriteSmallWorld, 火狐 has level 9 instead of 10 and 狼王 exists here alone, while 山賊 is
    // the same in both. With the one drop rate changed below, that gives exactly three changes.
    WriteBig5File(old / "Players.txt",
                  "[character]\ncode = 火狐\nlevel = 9\ndrop = 5\n\n"
                  "[character]\ncode = 山賊\nlevel = 20\ndrop = 7\n\n"
                  "[character]\ncode = 狼王\n");
    // Tables 9 and 7 match the loaded ones. In table 5 the rate of 短劍 is 90 where the loaded file
    // has 100.
    WriteBig5File(old / "DROPITEM.TXT", "drop = 9, 回復丹, 1\ndrop = 5, 短劍, 90, 回復丹, 50\ndrop = 7, 短劍, 10\n");
    // An identical item file keeps item differences out of the expected count.
    std::filesystem::copy_file(folder_.DataPath("item.txt"), old / "item.txt");
    OpenMain(folder_.Root());
    ChooseMenu(ID_LOAD_ALL);
  }

  // Must stay declared before picker_: members are built in declaration order, and picker_ takes
  // its path from folder_.Root().
  DataFolder folder_;
  OldVersionPicker picker_;
  QtClipboardPresenter clipboard_;
};

// Looks a control up by its object name in any dialog window, where Widget() searches the main
// window alone. Gives nullptr when the id or the widget type does not match.
template <typename W>
W* Find(DialogWindow& window, int id) {
  return window.findChild<W*>(QStringLiteral("control_%1").arg(id));
}

TEST_F(VersionDiffWindowTest, changes_filter_copy_and_lead_to_the_record) {
  WithNextDialog(
      [&](DialogWindow& window) {
        auto* list = Find<QTableView>(window, IDC_DIFF_LIST);
        ASSERT_NE(list, nullptr);
        // Reads the model at the moment of the call, so the same row number names another change
        // once the filter has run.
        const auto cell = [&](int row, int column) {
          return Text(list->model()->index(row, column).data().toString());
        };
        ASSERT_EQ(list->model()->rowCount(), 3);
        // The order checked is the removed character, then the attribute change, then the drop
        // change. The files hold traditional characters and the list shows simplified ones: 短劍
        // appears as 短剑.
        EXPECT_EQ(cell(0, 0), "删除角色");
        EXPECT_EQ(cell(0, 1), "狼王");
        EXPECT_EQ(cell(1, 1), "火狐：等级 9 → 10");
        EXPECT_EQ(cell(2, 1), "火狐：短剑 90 → 100");
        auto* caption = Find<QLabel>(window, IDC_DIFF_CAPTION);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->text().contains(QString::fromUtf8("共 3 处变化"))) << Text(caption->text());

        auto* filter = Find<QLineEdit>(window, IDC_DIFF_FILTER_EDIT);
        ASSERT_NE(filter, nullptr);
        filter->selectAll();
        // The filter finds as the searches do: traditional characters, pinyin, initials; the
        // caption counts what it shows.
        for (const char* typed : {"狼王", "狼", "langwang", "lw", "ＬＷ"}) {
          filter->selectAll();
          // With everything selected, insert replaces the former text. The list is expected to
          // follow after the Enter below.
          filter->insert(QString::fromUtf8(typed));
          PressKey(window, IDC_DIFF_FILTER_EDIT, Qt::Key_Return);
          ASSERT_EQ(list->model()->rowCount(), 1) << typed;
          EXPECT_EQ(cell(0, 1), "狼王") << typed;
          EXPECT_TRUE(caption->text().endsWith(QString::fromUtf8("共 3 处变化，筛选出 1 处（共 3 处）")))
              << Text(caption->text());
        }
        filter->selectAll();
        filter->insert(QString::fromUtf8("火狐"));  // as typed
        PressKey(window, IDC_DIFF_FILTER_EDIT, Qt::Key_Return);
        // Both the level change and the drop change belong to 火狐, so two of the three rows remain;
        // the next search must reach the same two by pinyin.
        ASSERT_EQ(list->model()->rowCount(), 2);
        filter->selectAll();
        filter->insert(QString::fromUtf8("huohu"));
        PressKey(window, IDC_DIFF_FILTER_EDIT, Qt::Key_Return);
        ASSERT_EQ(list->model()->rowCount(), 2);

        // visualRect gives viewport coordinates, which is why the clicks go to the viewport and
        // not to the table itself.
        const auto rowCenter = [&](int row) { return list->visualRect(list->model()->index(row, 1)).center(); };
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(0));
        // Ctrl adds the second row to the selection; a plain click would replace the first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(1));
        auto* copy = Find<QPushButton>(window, IDC_DIFF_COPY);
        ASSERT_NE(copy, nullptr);
        QTest::mouseClick(copy, Qt::LeftButton);
        // The two selected rows come from different groups, so each gets its own heading, with an
        // empty line between the groups.
        EXPECT_EQ(Text(QApplication::clipboard()->text()),
                  "【角色属性变化】\n火狐：等级 9 → 10\n\n【掉落变化】\n火狐：短剑 90 → 100\n");

        // A plain click first reduces the selection to one row, so the double-click concerns 火狐's
        // level change alone.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(0));
        // 火狐 is the first record of the loaded Players.txt, hence row 0 in the main window.
        EXPECT_EQ(dlg_.m_characterList.GetCurSel(), 0);
        EXPECT_TRUE(tavrel::GbkToUtf8(dlg_.GetDlgItemText(IDC_STATUS_GROUP)).starts_with("player = 火狐"));
      },
      [&] { ChooseMenu(ID_VERSION_DIFF); });
  // The loaded data is the one shown.
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST).size(), 2);
}

// The comparison stays true to the data loaded: after a new load it compares the older version
// with what is loaded now (a double-click never opens a record of data that is gone), and closed,
// it lets the older data go.
TEST_F(VersionDiffWindowTest, after_a_load_it_compares_with_the_data_loaded_and_closed_it_lets_the_old_go) {
  // Opened without WithNextDialog, which would close the window at the end; this test needs it
  // open across a load.
  ChooseMenu(ID_VERSION_DIFF);
  const std::vector<DialogWindow*> open = WindowsOf(IDD_VERSION_DIFF);
  ASSERT_EQ(open.size(), 1u);
  DialogWindow& window = *open.front();
  auto* list = Find<QTableView>(window, IDC_DIFF_LIST);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model()->rowCount(), 3);

  // Loaded now: the older version but 山賊's level.
  folder_.Write("Players.txt",
                "[character]\ncode = 火狐\nlevel = 9\ndrop = 5\n\n[character]\ncode = 山賊\nlevel = 21\ndrop = 7\n\n"
                "[character]\ncode = 狼王\n");
  folder_.Write("DROPITEM.TXT", "drop = 9, 回復丹, 1\ndrop = 5, 短劍, 90, 回復丹, 50\ndrop = 7, 短劍, 10\n");
  // The comparison window is not touched here: its list has to follow the load by itself. Of the
  // former three changes none is left, and 山賊 going from 20 to 21 is the new one.
  ChooseMenu(ID_LOAD_ALL);
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(Text(list->model()->index(0, 1).data().toString()), "山贼：等级 20 → 21");
  auto* caption = Find<QLabel>(window, IDC_DIFF_CAPTION);
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->text().contains(QString::fromUtf8("共 1 处变化"))) << Text(caption->text());
  const QPoint row = list->visualRect(list->model()->index(0, 1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
  EXPECT_TRUE(tavrel::GbkToUtf8(dlg_.GetDlgItemText(IDC_STATUS_GROUP)).starts_with("player = 山贼"))
      << tavrel::GbkToUtf8(dlg_.GetDlgItemText(IDC_STATUS_GROUP));

  ASSERT_NE(dlg_.m_versionDiffDlg, nullptr);
  // Checked before closing, since otherwise the empty data found afterwards would prove nothing.
  EXPECT_FALSE(dlg_.m_versionDiffDlg->OldVersion().players.empty());
  window.close();
  QApplication::processEvents();
  EXPECT_TRUE(dlg_.m_versionDiffDlg->OldVersion() == StoreData{});
}

}  // namespace
}  // namespace tavrel::test
