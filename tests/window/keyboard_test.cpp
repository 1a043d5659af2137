// Keys pass through the dialog's PreTranslateMessage before any widget sees them: the main window
// swallows Enter and Escape wherever the focus is; the calculator lets them through to the dialog.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

namespace tavrel::test {
namespace {

class KeyboardTest : public WindowTest {
 protected:
  KeyboardTest() {
    WriteSmallWorld(folder_);
    OpenMain();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
    ChooseMenu(32771);
  }
  DataFolder folder_;
};

TEST_F(KeyboardTest, EnterInSearchEdits_StartsNoSearchAndKeepsWindowOpen) {
  Type(1008, QString::fromUtf8("短剑"));
  PressKey(Main(), 1008, Qt::Key_Return);
  Type(1006, QString::fromUtf8("山"));
  PressKey(Main(), 1006, Qt::Key_Enter);
  EXPECT_TRUE(Entries(1010).isEmpty());
  EXPECT_TRUE(Entries(1011).isEmpty());
  EXPECT_FALSE(dlg_.IsEnded());
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(KeyboardTest, EscapeAnywhere_DoesNotCloseTheWindow) {
  for (int id : {1005, 1008, 1009, 1019}) {
    PressKey(Main(), id, Qt::Key_Escape);
    EXPECT_FALSE(dlg_.IsEnded()) << id;
  }
  EXPECT_TRUE(Main().isVisible());
}

// Without the main window's filter, Enter and Escape would end a dialog with no default button.
TEST_F(KeyboardTest, EnterOrEscapeInUnfilteredDialog_EndIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    CDialog plain(MainDialogTemplate());
    DialogWindow window(plain);
    window.Initialise();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PressKey(window, 1008, key);
    EXPECT_TRUE(plain.IsEnded());
    EXPECT_EQ(plain.Result(), key == Qt::Key_Return ? IDOK : IDCANCEL);
  }
}

TEST_F(KeyboardTest, EnterOnFocusedButtonInUnfilteredDialog_ClicksThatButton) {
  CDialog plain(MainDialogTemplate());
  DialogWindow window(plain);
  window.Initialise();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  int clicks = 0;
  QObject::connect(qobject_cast<QAbstractButton*>(window.ControlWidget(1013)), &QAbstractButton::clicked,
                   [&] { ++clicks; });
  PressKey(window, 1013, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(plain.IsEnded());
}

TEST_F(KeyboardTest, OtherKeys_ReachTheFocusedEdit) {
  PressKey(Main(), 1008, Qt::Key_A);
  PressKey(Main(), 1008, Qt::Key_1);
  EXPECT_EQ(Text(Widget<QLineEdit>(1008)->text()), "a1");
  EXPECT_EQ(dlg_.m_itemSearchEdit.GetWindowText(), "a1");
}

TEST_F(KeyboardTest, EnterInCalculator_ClicksTheDefaultButton) {
  WithNextDialog(
      [&](DialogWindow& calculator) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calculator));
        qobject_cast<QLineEdit*>(calculator.ControlWidget(1017))->insert(QStringLiteral("100"));
        qobject_cast<QLineEdit*>(calculator.ControlWidget(1007))->insert(QStringLiteral("10"));
        PressKey(calculator, 1007, Qt::Key_Return);
        EXPECT_EQ(Text(qobject_cast<QLineEdit*>(calculator.ControlWidget(1008))->text()), "59");
        EXPECT_FALSE(calculator.Dialog().IsEnded());
        PressKey(calculator, 1007, Qt::Key_Escape);
        EXPECT_TRUE(calculator.Dialog().IsEnded());
        EXPECT_FALSE(calculator.isVisible());
      },
      [&] { ChooseMenu(32772); });
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(KeyboardTest, NumberFields_AcceptDigitsOnly) {
  WithNextDialog(
      [&](DialogWindow& calculator) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calculator));
        calculator.ControlWidget(1017)->setFocus();
        QTest::keyClicks(calculator.ControlWidget(1017), QStringLiteral("1a2-3"));
        EXPECT_EQ(Text(qobject_cast<QLineEdit*>(calculator.ControlWidget(1017))->text()), "123");
        EXPECT_FALSE(calculator.ControlWidget(1008)->isEnabled());  // a result field
      },
      [&] { ChooseMenu(32772); });
}

}  // namespace
}  // namespace tavrel::test
