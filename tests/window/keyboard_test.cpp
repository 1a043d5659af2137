// Keys pass through the dialog's PreTranslateMessage before any widget sees them: the main window
// swallows Enter and Escape wherever the focus is; the calculator lets them through to the dialog.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Fixture for the key tests. The small world is already loaded when a test body starts, so lists
// have rows for a key to act on.
class KeyboardTest : public WindowTest {
 protected:
  // The folder is filled before OpenMain gets its root. The window must be active before keys are
  // pressed, since Qt reports no focus widget for an inactive application. ASSERT_* cannot be used
  // in a constructor, so a window that stays inactive is reported while the test body still runs.
  KeyboardTest() {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
    ChooseMenu(ID_LOAD_ALL);
  }
  // Built before the constructor body writes into it, and destroyed before the members of the
  // WindowTest base.
  DataFolder folder_;
};

TEST_F(KeyboardTest, enter_in_search_edits_runs_that_search_and_keeps_window_open) {
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("短剑"));
  PressKey(Main(), IDC_ITEM_SEARCH_EDIT, Qt::Key_Return);
  EXPECT_EQ(Entries(IDC_ITEM_LIST), QStringList{QString::fromUtf8("短剑")});
  Type(IDC_CHARACTER_SEARCH_EDIT, QString::fromUtf8("山"));
  // Qt::Key_Enter is the keypad's key and Qt::Key_Return the main one, so the two searches cover
  // both. The character search puts its hits in the drop character list, not in the character
  // list.
  PressKey(Main(), IDC_CHARACTER_SEARCH_EDIT, Qt::Key_Enter);
  EXPECT_EQ(Entries(IDC_DROP_CHARACTER_LIST), QStringList{QString::fromUtf8("山贼")});
  EXPECT_FALSE(dlg_.IsEnded());
  EXPECT_TRUE(Main().isVisible());
}

// Enter on a focused list does what a double-click on its selected entry does.
TEST_F(KeyboardTest, enter_on_focused_list_does_its_double_click) {
  const auto status = [&] { return Text(Widget<QGroupBox>(IDC_STATUS_GROUP)->title()); };
  // Fills the lucky bag and drop character lists, which stay without the pill's rows until an item
  // has been shown.
  const auto searchAndShowPill = [&] {
    Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("回复"));
    Click(IDC_ITEM_SEARCH);
    DoubleClick(IDC_ITEM_LIST, 0);
  };
  // One list to press Enter on: `prepare` must leave at least `row` + 1 entries in `list`, and
  // `check` reads what the double-click would have changed.
  struct Case {
    int list;
    int row;
    std::function<void()> prepare;
    std::function<void()> check;
  };
  const Case cases[] = {
      {IDC_CHARACTER_LIST, 1, [] {}, [&] { EXPECT_EQ(status().rfind("player = 山贼,", 0), 0u) << status(); }},
      {IDC_DROP_ID_LIST, 0, [] {},
       [&] { EXPECT_EQ(Column(IDC_DROP_INFO, 0), QString::fromUtf8("短剑 回复丹").split(' ')); }},
      {IDC_ITEM_LIST, 0,
       [&] {
         Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("回复"));
         Click(IDC_ITEM_SEARCH);
       },
       [&] { EXPECT_EQ(Entries(IDC_LUCKY_BAG_LIST), QStringList{QString::fromUtf8("宝箱福袋")}); }},
      {IDC_LUCKY_BAG_LIST, 0, searchAndShowPill,
       [&] { EXPECT_EQ(Column(IDC_DROP_INFO, 0), QStringList{QString::fromUtf8("回复丹")}); }},
      {IDC_DROP_CHARACTER_LIST, 0, searchAndShowPill,
       [&] { EXPECT_EQ(status().rfind("player = 火狐,", 0), 0u) << status(); }},
      {IDC_DROP_INFO, 1, [&] { DoubleClick(IDC_CHARACTER_LIST, 0); },
       [&] { EXPECT_EQ(Entries(IDC_LUCKY_BAG_LIST), QStringList{QString::fromUtf8("宝箱福袋")}); }},
  };
  for (const Case& c : cases) {
    // The cases share one window, so earlier results are cleared first. The third and the last
    // case both expect 宝箱福袋 in the lucky bag list; without the reset the last could pass on a
    // leftover entry. RefreshControls then brings the widgets in line with the changed objects.
    dlg_.m_luckyBagList.ResetContent();
    dlg_.SetDlgItemText(IDC_STATUS_GROUP, "");
    Main().RefreshControls();
    c.prepare();
    auto* view = Widget<QAbstractItemView>(c.list);
    // Makes the row current without a click, so whatever `check` finds comes from the Enter key.
    // This has to follow prepare(), because an index for a row not yet there is invalid.
    view->setCurrentIndex(view->model()->index(c.row, 0));
    PressKey(Main(), c.list, Qt::Key_Return);
    c.check();
    EXPECT_FALSE(dlg_.IsEnded()) << c.list;
  }
}

// Ctrl+F and Ctrl+Shift+F put the focus in the item and the character search, their text
// selected to be typed over, wherever the focus was; Ctrl+Q closes the window.
TEST_F(KeyboardTest, ctrl_f_finds_and_ctrl_q_quits) {
  auto* items = qobject_cast<QLineEdit*>(Main().ControlWidget(IDC_ITEM_SEARCH_EDIT));
  auto* characters = qobject_cast<QLineEdit*>(Main().ControlWidget(IDC_CHARACTER_SEARCH_EDIT));
  ASSERT_NE(items, nullptr);
  ASSERT_NE(characters, nullptr);
  Type(IDC_ITEM_SEARCH_EDIT, QString::fromUtf8("剑"));
  // The key goes to the character list, not to an edit, so the shortcut has to work from elsewhere
  // in the window.
  PressKey(Main(), IDC_CHARACTER_LIST, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), items);
  EXPECT_EQ(items->selectedText(), QString::fromUtf8("剑"));
  PressKey(Main(), IDC_DROP_INFO, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), characters);
  // Shows that the two find shortcuts left the window open, so the end seen below is due to
  // Ctrl+Q.
  EXPECT_TRUE(Main().isVisible());
  PressKey(Main(), IDC_CHARACTER_LIST, Qt::Key_Q, Qt::ControlModifier);
  // Lets events still queued by the key press run before the dialog's state is read.
  QApplication::processEvents();
  EXPECT_TRUE(dlg_.IsEnded());
}

TEST_F(KeyboardTest, escape_anywhere_does_not_close_the_window) {
  // A list, an edit, a button and a combo box: kinds of widget that may each treat Escape in their
  // own way.
  for (int id : {IDC_CHARACTER_LIST, IDC_ITEM_SEARCH_EDIT, IDC_ITEM_SEARCH, IDC_TYPE_FILTER}) {
    PressKey(Main(), id, Qt::Key_Escape);
    EXPECT_FALSE(dlg_.IsEnded()) << id;
  }
  EXPECT_TRUE(Main().isVisible());
}

// Without the main window's filter, Enter and Escape would end a dialog with no default button.
TEST_F(KeyboardTest, enter_or_escape_in_unfiltered_dialog_end_it) {
  // Each key gets a fresh dialog, since the first key already ends the one it is pressed in.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // A plain CDialog on the main window's template has the same controls without CTavrelDlg's key
    // handling. It is declared before the window that refers to it, so the window is destroyed
    // first.
    CDialog plain(MainDialogTemplate());
    DialogWindow window(plain);
    window.Initialise();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PressKey(window, IDC_ITEM_SEARCH_EDIT, key);
    EXPECT_TRUE(plain.IsEnded());
    EXPECT_EQ(plain.Result(), key == Qt::Key_Return ? IDOK : IDCANCEL);
  }
}

TEST_F(KeyboardTest, enter_on_focused_button_in_unfiltered_dialog_clicks_that_button) {
  CDialog plain(MainDialogTemplate());
  DialogWindow window(plain);
  window.Initialise();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int clicks = 0;
  QObject::connect(qobject_cast<QAbstractButton*>(window.ControlWidget(IDC_FILTER)), &QAbstractButton::clicked,
                   [&] { ++clicks; });
  PressKey(window, IDC_FILTER, Qt::Key_Return);
  // Exactly one click: the key must not be handled once by the button and again by the dialog. The
  // next check shows that Enter did not end the dialog as well.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(plain.IsEnded());
}

TEST_F(KeyboardTest, other_keys_reach_the_focused_edit) {
  PressKey(Main(), IDC_ITEM_SEARCH_EDIT, Qt::Key_A);
  PressKey(Main(), IDC_ITEM_SEARCH_EDIT, Qt::Key_1);
  EXPECT_EQ(Text(Widget<QLineEdit>(IDC_ITEM_SEARCH_EDIT)->text()), "a1");
  // Typed text has to reach the dialog's object as well as the widget, because handlers read the
  // object.
  EXPECT_EQ(dlg_.m_itemSearchEdit.GetWindowText(), "a1");
}

TEST_F(KeyboardTest, enter_in_calculator_clicks_the_default_button) {
  // The second lambda opens the calculator; the first runs with that window while it is open, so
  // the checks on its state belong inside it.
  WithNextDialog(
      [&](DialogWindow& calculator) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calculator));
        qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_LEVEL))->insert(QStringLiteral("100"));
        qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_ENHANCE))->insert(QStringLiteral("10"));
        // Enter is pressed in an edit, not on the button. Level 100 with enhancement 10 gives 59
        // and the calculator stays open; Escape then ends it, while the main window stays visible.
        PressKey(calculator, IDC_WEAPON_ENHANCE, Qt::Key_Return);
        EXPECT_EQ(Text(qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_ATTACK))->text()), "59");
        EXPECT_FALSE(calculator.Dialog().IsEnded());
        PressKey(calculator, IDC_WEAPON_ENHANCE, Qt::Key_Escape);
        EXPECT_TRUE(calculator.Dialog().IsEnded());
        EXPECT_FALSE(calculator.isVisible());
      },
      [&] { ChooseMenu(ID_FORMULA_CALC); });
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(KeyboardTest, number_fields_accept_digits_only) {
  WithNextDialog(
      [&](DialogWindow& calculator) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calculator));
        calculator.ControlWidget(IDC_WEAPON_LEVEL)->setFocus();
        // Real key clicks are used because setText would bypass the checks on typed input. Of
        // "1a2-3" the letter and the minus are dropped one by one and the rest is kept, giving
        // 123.
        QTest::keyClicks(calculator.ControlWidget(IDC_WEAPON_LEVEL), QStringLiteral("1a2-3"));
        EXPECT_EQ(Text(qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_LEVEL))->text()), "123");
        // A result field.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_ATTACK))->isReadOnly());
      },
      [&] { ChooseMenu(ID_FORMULA_CALC); });
}

}  // namespace
}  // namespace tavrel::test
