// The window itself: fixed size, title, icon, system menu with the About entry, closing.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/dialog_units.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class WindowFrameTest : public WindowTest {
 protected:
  // folder_ is already built when this body runs, so its root can be opened. No game files are
  // written here; a test that loads data writes them itself.
  WindowFrameTest() { OpenMain(folder_.Root()); }

  // Null until the system menu has been opened once, which the right-click test relies on.
  QMenu* SystemMenu() { return Main().findChild<QMenu*>(QStringLiteral("system_menu")); }

  DataFolder folder_;
};

// The window grows and the lists take the space: each list its share of the growth, the buttons
// and labels keep their size; maximise is offered.
TEST_F(WindowFrameTest, window_resizes_and_the_lists_take_the_space) {
  EXPECT_TRUE(Main().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(Main().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_LT(Main().minimumSize().width(), Main().Client()->width());
  // Measures at each call, while the rectangles below are copies taken before the resize.
  // Comparing the two shows what moved.
  const auto geometry = [&](int id) { return Main().ControlWidget(id)->geometry(); };
  const QRect characters = geometry(IDC_CHARACTER_LIST);
  const QRect detail = geometry(IDC_BASIC_INFO);
  const QRect bags = geometry(IDC_LUCKY_BAG_LIST);
  const QRect search = geometry(IDC_ITEM_SEARCH);
  const QSize client = Main().Client()->size();

  Main().resize(Main().size() + QSize(500, 200));
  // The client area must take exactly the 500 by 200 pixels added, or the shares checked below
  // would be taken from another total.
  ASSERT_EQ(Main().Client()->size(), client + QSize(500, 200));
  EXPECT_EQ(geometry(IDC_CHARACTER_LIST).width(), characters.width() + 70);  // 14% of 500
  EXPECT_EQ(geometry(IDC_CHARACTER_LIST).height(), characters.height() + 200);
  EXPECT_EQ(geometry(IDC_BASIC_INFO).width(), detail.width() + 110);  // 22%
  // The detail list moves right by the 70 pixels the character list gained and grows by its own
  // 110, so its right edge moves by 180.
  EXPECT_EQ(geometry(IDC_BASIC_INFO).left(), detail.left() + 70);
  EXPECT_EQ(geometry(IDC_LUCKY_BAG_LIST).right(), bags.right() + 500);  // still at the right edge
  EXPECT_EQ(geometry(IDC_ITEM_SEARCH).size(), search.size());
  EXPECT_EQ(geometry(IDC_ITEM_SEARCH).top(), search.top());
  // The edit field grows with its column but must end before the button that follows it.
  EXPECT_LE(geometry(IDC_ITEM_SEARCH_EDIT).right(), geometry(IDC_ITEM_SEARCH).left());
  // The detail's columns still fill its grown width.
  auto* detailView = Widget<QTableView>(IDC_BASIC_INFO);
  // Lets pending layout work finish, so the column widths measured next belong to the new size.
  QApplication::processEvents();
  EXPECT_GE(detailView->columnWidth(0) + detailView->columnWidth(1), detailView->viewport()->width());

  // Smaller than its smallest layout, the client area keeps that layout and scrolls.
  Main().resize(300, 200);
  EXPECT_EQ(Main().Client()->size(), Main().Client()->minimumSize());
  EXPECT_LT(Main().Client()->minimumWidth(), client.width());
  // Even at the smallest layout the field keeps three quarters of the button's width. In whole
  // numbers, a button of 75 pixels asks for at least 56.
  EXPECT_GE(geometry(IDC_ITEM_SEARCH_EDIT).width(), geometry(IDC_ITEM_SEARCH).width() * 3 / 4);
}

// Opened on a screen smaller than the template, the window fits the screen's free area.
TEST(WindowSizeTest, window_opens_no_larger_than_the_screen) {
  // A plain TEST has no fixture to create the application, and no widget may be made before it
  // exists. OpenMain would not do here either: it resizes the window to the template size and so
  // hides the limit being tested.
  TestApplication();
  CTavrelDlg dialog;
  DialogWindow window(dialog);
  window.Initialise();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // On a screen as wide as the template the checks below would pass without any fitting, so the
  // test stops if that holds.
  ASSERT_LT(available.width(), window.TemplateSize().width());  // the offscreen screen is small
  EXPECT_LE(window.width(), available.width());
  EXPECT_LE(window.height(), available.height());
}

TEST_F(WindowFrameTest, window_shows_caption_icon_and_menu_bar) {
  EXPECT_EQ(Text(Main().windowTitle()), "Kesmark掉落查询Ver1.7 -Vennor-");
  EXPECT_FALSE(Main().windowIcon().isNull());
  EXPECT_EQ(Main().windowIcon().availableSizes().front(), QSize(64, 64));
  const QList<QAction*> actions = Main().MenuBar()->actions();
  const std::vector<std::string> commands = {
      "打开文件夹(&O)...", "分析文件(&L)",    "公式计算(&C)",    "物品来源(&S)",    "哪里刷(&F)",
      "数据检查(&K)",      "掉落规则(&R)...", "比较版本(&V)...", "导出网页(&W)...", "导出表格(&T)..."};
  // Ten commands and the help entry make eleven. The comparison with commands[i] is guarded below
  // because index 10 is past the end of that vector.
  ASSERT_EQ(actions.size(), static_cast<int>(commands.size()) + 1);
  std::set<QChar> mnemonics;
  for (int i = 0; i < actions.size(); ++i) {
    const QString text = actions[i]->text();
    if (i < static_cast<int>(commands.size())) {
      EXPECT_EQ(Text(text), commands[i]) << i;
    }
    // Just the last entry opens a submenu; the others run straight from the bar, which ChooseMenu
    // depends on when it clicks them.
    EXPECT_EQ(actions[i]->menu() != nullptr, i == actions.size() - 1) << i;  // commands on the bar itself
    const int marker = text.indexOf(QLatin1Char('&'));
    ASSERT_GE(marker, 0) << Text(text);
    // The letter after the ampersand is the mnemonic: 分析文件(&L) gives L. insert reports false in
    // second for a letter already in the set, and upper case makes l and L count as the same.
    EXPECT_TRUE(mnemonics.insert(text.at(marker + 1).toUpper()).second) << "mnemonic used twice: " << Text(text);
  }
  EXPECT_EQ(Text(actions.back()->text()), "帮助(&H)");
}

// F10 gives the keyboard to the menu bar: the arrows move along it, Enter runs the entry, and the
// keyboard goes back to the control that had it.
TEST_F(WindowFrameTest, f10_then_arrows_and_enter_run_a_menu_entry) {
  // Written after the window was opened, which is early enough because the files are read when the
  // load command runs.
  WriteSmallWorld(folder_);
  // Focus and key events go to the active window, so the test does not start before this one is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  QWidget* before = Main().ControlWidget(IDC_CHARACTER_LIST);
  before->setFocus();
  QTest::keyClick(Main().windowHandle(), Qt::Key_F10);
  EXPECT_EQ(QApplication::focusWidget(), Main().MenuBar());
  ASSERT_NE(Main().MenuBar()->activeAction(), nullptr);
  EXPECT_EQ(Text(Main().MenuBar()->activeAction()->text()), "打开文件夹(&O)...");
  // F10 left the first entry active, so one step right reaches the load command. The two
  // characters in the list then prove that Enter ran it.
  QTest::keyClick(Main().windowHandle(), Qt::Key_Right);
  QTest::keyClick(Main().windowHandle(), Qt::Key_Return);  // 分析文件
  EXPECT_EQ(Entries(IDC_CHARACTER_LIST).size(), 2);
  EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(WindowFrameTest, system_menu_ends_with_separator_and_about_entry) {
  QMenu* menu = Main().OpenSystemMenu(Main().mapToGlobal(QPoint(10, 10)));
  const QList<QAction*> actions = menu->actions();
  // At least three entries are needed before the last two can be indexed and still leave something
  // ahead of the separator.
  ASSERT_GE(actions.size(), 3);
  EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
  EXPECT_EQ(Text(actions.back()->text()), "关于 Tavrel(&A)...");
  EXPECT_EQ(actions.back()->data().toUInt(), 16u);
  menu->close();
}

// The main window can be resized and maximised: its menu offers both while it is normal, and
// restore once it is maximised; choosing maximise maximises it.
TEST_F(WindowFrameTest, system_menu_offers_what_the_window_can_do_now) {
  // Opens the menu anew on each call, so the states are those of the window at that moment. The
  // key is the first 6 bytes of the text, two Chinese characters of 3 bytes each in UTF-8, which
  // drops the mnemonic and whatever follows.
  const auto enabled = [&]() {
    QMenu* menu = Main().OpenSystemMenu(Main().mapToGlobal(QPoint(10, 10)));
    std::map<std::string, bool> entries;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) entries[Text(action->text()).substr(0, 6)] = action->isEnabled();
    }
    menu->close();
    return entries;
  };
  std::map<std::string, bool> normal = enabled();
  EXPECT_FALSE(normal["还原"]);
  EXPECT_TRUE(normal["移动"]);
  EXPECT_TRUE(normal["大小"]);
  EXPECT_TRUE(normal["最小"]);
  EXPECT_TRUE(normal["最大"]);

  QMenu* menu = Main().OpenSystemMenu(Main().mapToGlobal(QPoint(10, 10)));
  for (QAction* action : menu->actions()) {
    // Entries carry their system command in data(), so they are found by that number and not by
    // their translated text.
    if (action->data().toUInt() == SC_MAXIMIZE) action->trigger();
  }
  menu->close();
  // The change of window state may arrive as an event, so events are handled before it is checked.
  QApplication::processEvents();
  ASSERT_TRUE(Main().isMaximized());
  std::map<std::string, bool> maximized = enabled();
  EXPECT_TRUE(maximized["还原"]);
  EXPECT_FALSE(maximized["移动"]);
  EXPECT_FALSE(maximized["大小"]);
  EXPECT_FALSE(maximized["最大"]);
  Main().showNormal();
}

TEST_F(WindowFrameTest, alt_space_opens_the_system_menu) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
  // Sent with the focus on a list, to show that the shortcut reaches the window even when a
  // control has the keyboard.
  PressKey(Main(), IDC_CHARACTER_LIST, Qt::Key_Space, Qt::AltModifier);
  QMenu* menu = SystemMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->close();
}

TEST_F(WindowFrameTest, right_click_on_empty_area_opens_system_menu_but_not_on_a_list) {
  // The point is given in dialog units and converted with the window's font, so it stays at the
  // same place in the layout whatever the font's size.
  const DialogUnits units(Main().font());
  QWidget* client = Main().Client();
  const QPoint onList = Main().ControlWidget(IDC_CHARACTER_LIST)->geometry().center();
  QContextMenuEvent listEvent(QContextMenuEvent::Mouse, onList, client->mapToGlobal(onList));
  QApplication::sendEvent(Main().ControlWidget(IDC_CHARACTER_LIST), &listEvent);
  // The event went to the list itself, and no system menu may have been created by it. This has to
  // be checked before the second event, which does create one.
  EXPECT_EQ(SystemMenu(), nullptr);

  // Inside the left frame, below the lists.
  const QPoint empty(units.ToPixelsX(50), units.ToPixelsY(302) + 1);
  // Confirms that the chosen point really is bare client area; a control there would make the next
  // check meaningless.
  ASSERT_EQ(client->childAt(empty), nullptr);
  QContextMenuEvent emptyEvent(QContextMenuEvent::Mouse, empty, client->mapToGlobal(empty));
  QApplication::sendEvent(client, &emptyEvent);
  ASSERT_NE(SystemMenu(), nullptr);
  SystemMenu()->close();
}

TEST_F(WindowFrameTest, about_entry_opens_about_box_that_ok_ends) {
  WithNextDialog(
      [&](DialogWindow& about) {
        EXPECT_EQ(about.Dialog().TemplateId(), IDD_ABOUTBOX);
        EXPECT_EQ(Text(about.windowTitle()), "关于 Tavrel");
        auto* ok = qobject_cast<QPushButton*>(about.ControlWidget(1));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(Text(ok->text()), "确定");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(about.findChild<QLabel*>()->text().isEmpty());
        // OK ends and hides the box inside the callback, so WithNextDialog finds it no longer
        // visible and skips its own close.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(about.Dialog().IsEnded());
        EXPECT_FALSE(about.isVisible());
      },
      [&] {
        QMenu* menu = Main().OpenSystemMenu(Main().mapToGlobal(QPoint(10, 10)));
        menu->actions().back()->trigger();
      });
  // Ending the about box must not end the dialog beneath it.
  EXPECT_FALSE(dlg_.IsEnded());
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(WindowFrameTest, close_button_ends_the_main_window) {
  Main().close();
  EXPECT_TRUE(dlg_.IsEnded());
  // Closing by the title bar counts as cancelling, so a caller reading the result sees the same
  // value as for Cancel.
  EXPECT_EQ(dlg_.Result(), IDCANCEL);
  EXPECT_FALSE(Main().isVisible());
}

TEST_F(WindowFrameTest, system_menu_close_ends_the_main_window) {
  QMenu* menu = Main().OpenSystemMenu(Main().mapToGlobal(QPoint(10, 10)));
  for (QAction* action : menu->actions()) {
    if (action->data().toUInt() == SC_CLOSE) action->trigger();
  }
  EXPECT_TRUE(dlg_.IsEnded());
  EXPECT_FALSE(Main().isVisible());
}

TEST_F(WindowFrameTest, calculator_openings_each_start_with_empty_fields_and_first_entries) {
  // The first round fills fields and moves both combo boxes to entry 1. The second finds them
  // empty and at entry 0 again only if nothing is carried over between openings.
  for (int opening = 0; opening < 2; ++opening) {
    WithNextDialog(
        [&](DialogWindow& calculator) {
          EXPECT_EQ(calculator.Dialog().TemplateId(), IDD_EQUIPMENT_CALC);
          for (int id : std::initializer_list<int>{IDC_WEAPON_LEVEL, IDC_WEAPON_ENHANCE, IDC_WEAPON_ATTACK,
                                                   IDC_ARMOR_LEVEL, IDC_ARMOR_ENHANCE, IDC_ARMOR_DEFENSE, IDC_ARMOR_HP,
                                                   IDC_HEAL_INTELLIGENCE, IDC_HEAL_SPIRIT, IDC_HEAL_ATTACK,
                                                   IDC_HEAL_FIRST_RESULT, IDC_HEAL_FIRST_RESULT + 3}) {
            EXPECT_TRUE(qobject_cast<QLineEdit*>(calculator.ControlWidget(id))->text().isEmpty())
                << "opening " << opening << ", field " << id;
          }
          for (int id : {IDC_HEAL_JOB, IDC_HEAL_SKILL}) {
            EXPECT_EQ(qobject_cast<QComboBox*>(calculator.ControlWidget(id))->currentIndex(), 0) << id;
            qobject_cast<QComboBox*>(calculator.ControlWidget(id))->setCurrentIndex(1);
          }
          qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_LEVEL))->insert(QStringLiteral("100"));
          qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_ENHANCE))->insert(QStringLiteral("3"));
          QTest::mouseClick(calculator.ControlWidget(IDC_WEAPON_CALC), Qt::LeftButton);
          EXPECT_EQ(Text(qobject_cast<QLineEdit*>(calculator.ControlWidget(IDC_WEAPON_ATTACK))->text()), "3");
          // Closed here and not left to WithNextDialog, so that the ended state can be checked
          // while the dialog is still at hand.
          calculator.close();
          EXPECT_TRUE(calculator.Dialog().IsEnded());
        },
        [&] { ChooseMenu(ID_FORMULA_CALC); });
  }
}

TEST_F(WindowFrameTest, calculator_field_check_shows_message_box_over_the_calculator) {
  WithNextDialog(
      [&](DialogWindow& calculator) {
        // Nothing has been typed, so the level is empty and the calculation must stop at the first
        // check: one box, not one for each missing field.
        QTest::mouseClick(calculator.ControlWidget(IDC_WEAPON_CALC), Qt::LeftButton);
        ASSERT_EQ(closer_->SeenBoxes().size(), 1u);
        EXPECT_EQ(Text(closer_->SeenBoxes().front().text), "等级参数异常！(参数为空)");
        // A rejected input leaves the calculator open for another try.
        EXPECT_FALSE(calculator.Dialog().IsEnded());
      },
      [&] { ChooseMenu(ID_FORMULA_CALC); });
}

// A list view whose columns, at the widths the program set, would not all fit shows each as wide
// as its text instead: the drop table's third column (几率, under a drop rule) stays in sight;
// with the room for them, the columns keep the widths set.
TEST_F(WindowFrameTest, a_list_views_columns_shrink_to_their_text_before_one_leaves_sight) {
  auto* table = Widget<QTableView>(IDC_DROP_INFO);
  ASSERT_NE(table, nullptr);
  // The test adds this column itself, at 130 pixels beside the 160 and 100 of the first two, to
  // stand for what a drop rule shows.
  dlg_.m_dropInfo.InsertColumn(2, tavrel::Utf8ToGbk("几率"), LVCFMT_LEFT, 130);
  for (const char* item : {"神威双钩", "狂澜双钩改"}) {
    const int row = dlg_.m_dropInfo.InsertItem(dlg_.m_dropInfo.GetItemCount(), tavrel::Utf8ToGbk(item));
    dlg_.m_dropInfo.SetItemText(row, 1, "1000");
    dlg_.m_dropInfo.SetItemText(row, 2, tavrel::Utf8ToGbk("10.0%  约 1/10"));
  }
  // The lists were changed directly through dlg_ and not by a command, so the widgets are
  // refreshed before anything is measured.
  Main().RefreshControls();
  QApplication::processEvents();
  const int room = table->viewport()->width();
  // The three set widths add up to 390 pixels. With that much room nothing would have to shrink
  // and the test would show nothing.
  ASSERT_LT(room, 160 + 100 + 130) << "the drop table is wide enough for the widths set";
  // The third column's left edge plus the width its heading needs must lie within the viewport, so
  // the heading can be read without scrolling.
  EXPECT_LE(table->columnViewportPosition(2) + table->horizontalHeader()->sectionSizeHint(2), room);
  // The cast is needed because QTableView makes sizeHintForColumn protected, while it is public in
  // QAbstractItemView.
  EXPECT_GE(table->columnWidth(2), static_cast<QAbstractItemView*>(table)->sizeHintForColumn(2));
  Main().resize(Main().size() + QSize(600, 0));
  QApplication::processEvents();
  // With 600 pixels more for the window the table has room again, and the first two columns must
  // be back at exactly the widths set, not at those of their text.
  EXPECT_EQ(table->columnWidth(0), 160);
  EXPECT_EQ(table->columnWidth(1), 100);
}

}  // namespace
}  // namespace tavrel::test
