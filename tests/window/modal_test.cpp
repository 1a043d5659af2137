// Modal dialogs block their owner: while the calculator or the About box runs, the main window
// takes no input, opens no second dialog and cannot close.
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class ModalTest : public WindowTest {
 protected:
  ModalTest() {
    WriteSmallWorld(folder_);
    OpenMain(folder_.Root());
    ChooseMenu(ID_LOAD_ALL);
    DoubleClick(IDC_CHARACTER_LIST, 1);  // a character shown, as when the crash was seen
  }

  // Runs `inside` in the first dialog that opens while `open` runs; any further dialog is counted
  // and closed at once, so that a wrong second run never leaves the test waiting.
  int CountDialogs(const std::function<void(DialogWindow&)>& inside, const std::function<void()>& open) {
    int opened = 0;
    runner_.SetOpenedHook([&](DialogWindow& window) {
      if (++opened == 1) inside(window);
      if (window.isVisible()) window.close();
    });
    open();
    runner_.SetOpenedHook(nullptr);
    return opened;
  }

  QString Status() { return Widget<QGroupBox>(IDC_STATUS_GROUP)->title(); }

  DataFolder folder_;
};

TEST_F(ModalTest, calculator_is_window_modal_to_the_main_window) {
  CountDialogs(
      [&](DialogWindow& calculator) {
        EXPECT_EQ(calculator.windowModality(), Qt::WindowModal);
        EXPECT_EQ(calculator.parentWidget(), &Main());
        EXPECT_EQ(QGuiApplication::modalWindow(), calculator.windowHandle());
        EXPECT_TRUE(Main().IsBlocked());
        EXPECT_FALSE(calculator.IsBlocked());
      },
      [&] { ChooseMenu(ID_FORMULA_CALC); });
  EXPECT_FALSE(Main().IsBlocked());
}

// Asked again while it runs (a click on the menu bar, the command itself, the About entry), the
// main window opens nothing; closing the one calculator leaves a working main window.
TEST_F(ModalTest, second_calculator_or_about_box_is_not_opened_while_one_runs) {
  const QString status = Status();
  const int opened = CountDialogs(
      [&](DialogWindow& calculator) {
        ChooseMenu(ID_FORMULA_CALC);
        Main().MenuBar()->findChild<QAction*>(QStringLiteral("command_%1").arg(ID_FORMULA_CALC))->trigger();
        Main().Deliver(MessageKind::Command, ID_FORMULA_CALC, Notification::None);
        Main().Deliver(MessageKind::SysCommand, 0, Notification::None, IDM_ABOUTBOX);
        EXPECT_EQ(DialogWindow::OpenWindows().size(), 2u);
        EXPECT_TRUE(calculator.isVisible());
        EXPECT_EQ(dlg_.m_calculator.DoModal(), -1);  // the running one stays
        EXPECT_TRUE(calculator.isVisible());
      },
      [&] { ChooseMenu(ID_FORMULA_CALC); });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(DialogWindow::OpenWindows().size(), 1u);
  EXPECT_EQ(Status(), status);
  // The main window answers again, and the calculator opens again.
  DoubleClick(IDC_CHARACTER_LIST, 0);
  EXPECT_NE(Status(), status);
  EXPECT_EQ(CountDialogs([](DialogWindow&) {}, [&] { ChooseMenu(ID_FORMULA_CALC); }), 1);
}

TEST_F(ModalTest, main_window_does_not_close_under_a_running_dialog) {
  for (auto open : {std::function<void()>([&] { ChooseMenu(ID_FORMULA_CALC); }), std::function<void()>([&] {
                      Main().Deliver(MessageKind::SysCommand, 0, Notification::None, IDM_ABOUTBOX);
                    })}) {
    CountDialogs(
        [&](DialogWindow& dialog) {
          EXPECT_FALSE(Main().close());
          PressKey(Main(), IDC_CHARACTER_LIST, Qt::Key_F4, Qt::AltModifier);
          Main().Deliver(MessageKind::SysCommand, 0, Notification::None, SC_CLOSE);
          EXPECT_FALSE(dlg_.IsEnded());
          EXPECT_TRUE(Main().isVisible());
          EXPECT_TRUE(dialog.isVisible());
        },
        open);
    EXPECT_FALSE(dlg_.IsEnded());
  }
  // Once the dialog has ended, the main window closes as before.
  EXPECT_TRUE(Main().close());
  EXPECT_TRUE(dlg_.IsEnded());
}

// The main window is run as a dialog too, but with no owner it blocks nothing: the window system
// must not be told it is modal (a window manager would then treat it as a modal dialog).
TEST(MainWindowRun, the_main_window_without_an_owner_is_not_modal) {
  TestApplication();
  QtDialogRunner runner;
  CTavrelDlg dlg;
  bool opened = false;
  runner.SetOpenedHook([&](DialogWindow& window) {
    opened = true;
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    window.close();
  });
  runner.RunModal(dlg);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace tavrel::test
