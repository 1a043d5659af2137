// What the window tells the user besides the lookups: a busy cursor while the files are read,
// standard buttons in Chinese, separator lines of the type filter that cannot be chosen.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class FeedbackTest : public WindowTest {
 protected:
  FeedbackTest() {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
  }
  DataFolder folder_;
};

// Shows the busy cursor through the window's own presenter and notes the cursor it then sees.
class CursorProbe : public WaitCursorPresenter {
 public:
  explicit CursorProbe(WaitCursorPresenter& real) : real_(real) { SetWaitCursorPresenter(this); }
  ~CursorProbe() override { SetWaitCursorPresenter(&real_); }
  void Begin() override {
    real_.Begin();
    const QCursor* cursor = QApplication::overrideCursor();
    shapes.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
  }
  void End() override { real_.End(); }
  std::vector<Qt::CursorShape> shapes;

 private:
  WaitCursorPresenter& real_;
};

TEST_F(FeedbackTest, load_command_shows_busy_cursor_until_done) {
  CursorProbe probe(waitCursor_);
  ChooseMenu(ID_LOAD_ALL);
  EXPECT_EQ(probe.shapes, std::vector<Qt::CursorShape>{Qt::WaitCursor});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(CWaitCursor::Shown());
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST).size(), 2);
}

// A message box during the load has the usual cursor; the busy one comes back after it.
TEST_F(FeedbackTest, message_box_during_load_has_the_usual_cursor) {
  std::filesystem::remove(folder_.DataPath("DROPITEM.TXT"));
  closer_.reset();
  std::vector<bool> busyUnderBox;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    busyUnderBox.push_back(QApplication::overrideCursor() != nullptr);
    box->accept();
  });
  poll.start(10);
  CursorProbe probe(waitCursor_);
  ChooseMenu(ID_LOAD_ALL);
  EXPECT_EQ(busyUnderBox, std::vector<bool>{false});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FeedbackTest, standard_buttons_read_in_chinese) {
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(Text(buttons.button(QDialogButtonBox::Ok)->text()), "确定");
  EXPECT_EQ(Text(buttons.button(QDialogButtonBox::Cancel)->text()), "取消");
  // The program's own message box.
  closer_.reset();
  QString okText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    okText = box->button(QMessageBox::Ok)->text();
    box->accept();
  });
  Type(IDC_ITEM_SEARCH_EDIT, QStringLiteral("zzz"));
  Click(IDC_ITEM_SEARCH);
  EXPECT_EQ(Text(okText), "确定");
}

// Choosing "-----" and pressing 筛选 used to empty the item list without a word.
TEST_F(FeedbackTest, type_filter_separators_cannot_be_chosen) {
  auto* combo = Widget<QComboBox>(IDC_TYPE_FILTER);
  for (int row : {6, 17}) {
    EXPECT_EQ(Text(combo->itemText(row)), "-----");
    EXPECT_FALSE(dlg_.m_typeFilter.IsEntryEnabled(row)) << row;
    EXPECT_FALSE(combo->model()->flags(combo->model()->index(row, 0)).testFlag(Qt::ItemIsEnabled)) << row;
  }
  EXPECT_TRUE(combo->model()->flags(combo->model()->index(7, 0)).testFlag(Qt::ItemIsEnabled));
  // The arrow keys step over them.
  combo->setCurrentIndex(5);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentIndex(), 7);
  EXPECT_EQ(dlg_.m_typeFilter.GetCurSel(), 7);
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(combo->currentIndex(), 5);
  combo->setCurrentIndex(16);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentIndex(), 18);
}

}  // namespace
}  // namespace tavrel::test
