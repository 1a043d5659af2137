// Every dialog laid out from its template: one widget per control, named by id, in tab order,
// inside the window, interactive controls not overlapping, captions fitting, list view columns.
#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include "app/about_dlg.h"
#include "calculator/equipment_up_calc_dlg.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/widget_factory.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// One dialog to run the layout tests on; `name` also becomes the suffix of the test's name.
struct LayoutCase {
  const char* name;
  // A factory rather than a dialog, so that the dialog is built in SetUp, after the application
  // exists, and anew for each test.
  std::function<std::unique_ptr<CDialog>()> make;
  // GoogleTest finds this by argument lookup and prints the name in place of the object's raw
  // bytes.
  friend void PrintTo(const LayoutCase& layoutCase, std::ostream* out) { *out << layoutCase.name; }
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // The order matters: Qt needs an application before any widget, the window takes a finished
  // dialog, and Initialise comes before the tests look up widgets.
  void SetUp() override {
    TestApplication();
    dialog_ = GetParam().make();
    window_ = std::make_unique<DialogWindow>(*dialog_);
    window_->Initialise();
  }
  // Returns one entry per template control, in template order, so that widgets[i] belongs to
  // controls[i]. A control whose widget is not found yields null instead of being left out, which
  // would shift the rest.
  std::vector<QWidget*> TemplateWidgets() {
    std::vector<QWidget*> widgets;
    int index = 0;
    for (const ControlTemplate& control : dialog_->Template().controls) {
      // Controls with a negative id are named by their position among all controls, not among the
      // unnamed ones: if the first control has an id and the second has none, the second is
      // static_1.
      const QString name =
          control.id >= 0 ? QStringLiteral("control_%1").arg(control.id) : QStringLiteral("static_%1").arg(index);
      widgets.push_back(window_->Client()->findChild<QWidget*>(name));
      ++index;
    }
    return widgets;
  }
  // Declared before window_, which refers to it, so that the window is destroyed first.
  std::unique_ptr<CDialog> dialog_;
  std::unique_ptr<DialogWindow> window_;
};

TEST_P(LayoutTest, every_template_control_has_its_widget_inside_the_client_area) {
  // A child's geometry() is relative to its parent, so the client rectangle starts at 0, 0 and not
  // at its place on the screen.
  const QRect client(QPoint(0, 0), window_->Client()->size());
  const DialogUnits units(window_->font());
  EXPECT_EQ(client.size(), QSize(units.ToPixelsX(dialog_->Template().cx), units.ToPixelsY(dialog_->Template().cy)));
  const auto& controls = dialog_->Template().controls;
  const std::vector<QWidget*> widgets = TemplateWidgets();
  for (size_t i = 0; i < controls.size(); ++i) {
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(widgets[i], nullptr) << "control " << i;
    // The main window's right frame runs past the window's edge in the template, and is clipped.
    if (controls[i].kind == ControlKind::GroupBox) continue;
    EXPECT_TRUE(client.contains(widgets[i]->geometry())) << Text(widgets[i]->objectName());
  }
}

TEST_P(LayoutTest, interactive_controls_do_not_overlap) {
  std::vector<QWidget*> interactive;
  const auto& controls = dialog_->Template().controls;
  const std::vector<QWidget*> widgets = TemplateWidgets();
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!IsDecoration(controls[i].kind)) interactive.push_back(widgets[i]);
  }
  for (size_t i = 0; i < interactive.size(); ++i) {
    // Starting at i + 1 compares each pair once and no control with itself. Rectangles that merely
    // touch do not intersect, so adjacent controls pass.
    for (size_t j = i + 1; j < interactive.size(); ++j) {
      EXPECT_FALSE(interactive[i]->geometry().intersects(interactive[j]->geometry()))
          << Text(interactive[i]->objectName()) << " and " << Text(interactive[j]->objectName());
    }
  }
}

TEST_P(LayoutTest, captions_fit_their_controls) {
  for (QWidget* widget : TemplateWidgets()) {
    QString text;
    int room = widget->width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A wrapping label with room for two lines or more may be narrower than its text, so one
      // line's width says nothing about it. With a font 15 pixels high, a label of 30 is skipped
      // and one of 29 is measured as a single line.
      if (label->wordWrap() && label->height() >= 2 * label->fontMetrics().height()) continue;
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
      room -= 4;  // the button's frame
    } else {
      continue;
    }
    // The raw text is measured, including any '&' that marks a shortcut letter, so such a caption
    // counts as slightly wider than it is drawn.
    EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), room) << Text(text);
  }
}

// Captions are held in GBK: a character outside it would show as '?'.
TEST_P(LayoutTest, captions_survive_their_way_through_gbk) {
  EXPECT_EQ(GbkToUtf8(GbkText(dialog_->Template().captionUtf8)), dialog_->Template().captionUtf8);
  for (const ControlTemplate& control : dialog_->Template().controls) {
    EXPECT_EQ(GbkToUtf8(GbkText(control.captionUtf8)), control.captionUtf8);
  }
}

// Tab follows the template's tab order, else the order of its controls.
TEST_P(LayoutTest, tab_order_follows_the_template) {
  std::vector<QWidget*> expected;
  const auto& controls = dialog_->Template().controls;
  const std::vector<QWidget*> widgets = TemplateWidgets();
  // An explicit tab order wins. The loop after it tests tabOrder.empty() in its condition, so it
  // adds nothing when the template gives one.
  for (const int id : dialog_->Template().tabOrder) expected.push_back(window_->ControlWidget(id));
  for (size_t i = 0; i < controls.size() && dialog_->Template().tabOrder.empty(); ++i) {
    // A disabled control cannot take the focus, so it is left out even when it has the tab stop
    // style.
    if ((controls[i].style & style::kTabStop) != 0 && (controls[i].style & style::kDisabled) == 0) {
      expected.push_back(widgets[i]);
    }
  }
  ASSERT_FALSE(expected.empty());
  QWidget* widget = expected.front();
  for (size_t i = 1; i < expected.size(); ++i) {
    // Moves at least one step, then passes over widgets Tab would not stop at and those not
    // directly in the client area, such as the inner parts of a list. The focus chain is a ring,
    // so the walk comes round again instead of running off its end. After a mismatch it goes on
    // from the widget found, so one misplaced control can be reported more than once.
    do {
      widget = widget->nextInFocusChain();
    } while (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled() ||
             widget->parentWidget() != window_->Client());
    EXPECT_EQ(widget, expected[i]) << "after " << Text(expected[i - 1]->objectName());
  }
}

// The last lambda names the instances, as in Dialogs/LayoutTest.captions_fit_their_controls/Main.
// GoogleTest requires these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, LayoutTest,
    ::testing::Values(LayoutCase{"Main", [] { return std::unique_ptr<CDialog>(new CTavrelDlg); }},
                      LayoutCase{"About", [] { return std::unique_ptr<CDialog>(new CAboutDlg); }},
                      LayoutCase{"Calculator", [] { return std::unique_ptr<CDialog>(new EquipmentUpCalcDlg); }}),
    [](const ::testing::TestParamInfo<LayoutCase>& instance) { return std::string(instance.param.name); });

TEST(MainLayoutTest, list_views_have_their_columns_grid_and_full_row_selection) {
  TestApplication();
  CTavrelDlg dialog;
  DialogWindow window(dialog);
  window.Initialise();
  struct Expected {
    int id;
    const char* headings[2];
    int widths[2];
  };
  for (const Expected& expected :
       {Expected{IDC_DROP_INFO, {"物品", "概率"}, {160, 100}}, Expected{IDC_BASIC_INFO, {"键", "值"}, {60, 130}}}) {
    auto* view = qobject_cast<QTableView*>(window.ControlWidget(expected.id));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->columnCount(), 2);
    for (int column = 0; column < 2; ++column) {
      EXPECT_EQ(Text(view->model()->headerData(column, Qt::Horizontal).toString()), expected.headings[column]);
      EXPECT_GE(view->columnWidth(column), expected.widths[column]);
    }
    // With no rows to fit, the first column keeps exactly its set width and the second takes the
    // remaining room: at least 100 beside 160 in the drop table.
    EXPECT_EQ(view->columnWidth(0), expected.widths[0]);
    EXPECT_GE(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width());  // no empty strip
    EXPECT_TRUE(view->showGrid());
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
  }
  EXPECT_EQ(Text(qobject_cast<QGroupBox*>(window.ControlWidget(IDC_STATUS_GROUP))->title()),
            "尚未选择角色：双击角色列表中的角色，查看它的属性、出现地点和掉落");
}

// The key column was 60 pixels whatever it held: 攻击伤… and AI移动… were cut. A detail shows
// every key whole, from its first row.
TEST(MainLayoutTest, detail_columns_fit_their_text_and_a_new_record_shows_from_the_top) {
  TestApplication();
  CTavrelDlg dialog;
  DialogWindow window(dialog);
  window.Initialise();
  auto* view = qobject_cast<QTableView*>(window.ControlWidget(IDC_BASIC_INFO));
  ASSERT_NE(view, nullptr);
  for (int row = 0; row < 80; ++row) {
    // The one long key sits at row 40 of 80, so a width taken from the first rows would miss it.
    dialog.m_basicInfo.InsertItem(row, GbkText(row == 40 ? "AI移动模式与攻击伤害加成" : "等级"));
    dialog.m_basicInfo.SetItemText(row, 1, "1");
  }
  window.RefreshControls();
  const int keyWidth = view->fontMetrics().horizontalAdvance(QString::fromUtf8("AI移动模式与攻击伤害加成"));
  view->scrollToBottom();
  // At least the bare text width, since a cell may add margins of its own.
  EXPECT_GE(view->columnWidth(0), keyWidth);
  // The view must really be scrolled down here, or the zero expected at the end would prove
  // nothing.
  ASSERT_GT(view->verticalScrollBar()->value(), 0);
  dialog.m_basicInfo.DeleteAllItems();
  // The second record has 80 rows like the first and there is no refresh in between, so the return
  // to the top cannot come from a shorter list.
  for (int row = 0; row < 80; ++row) {
    dialog.m_basicInfo.InsertItem(row, GbkText("体力"));
    dialog.m_basicInfo.SetItemText(row, 1, "2");
  }
  window.RefreshControls();
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

TEST(DialogUnitsTest, units_are_quarter_average_width_and_eighth_height) {
  TestApplication();
  const QFont font = DialogFont(MainDialogTemplate());
  const DialogUnits units(font);
  EXPECT_EQ(units.ToPixelsX(4), units.BaseX());
  EXPECT_EQ(units.ToPixelsY(8), units.BaseY());
  // Scaling must not round each unit by itself: with a base of 7 pixels, 400 units are 700 pixels.
  EXPECT_EQ(units.ToPixelsX(400), 100 * units.BaseX());
  // A 9-point font: an average Latin letter is a few pixels wide, a line a dozen or more high.
  EXPECT_GE(units.BaseX(), 5);
  // Ranges rather than exact values, because the metrics depend on the fonts installed.
  EXPECT_LE(units.BaseX(), 9);
  EXPECT_GE(units.BaseY(), 11);
  EXPECT_LE(units.BaseY(), 20);
  // pointSize() is -1 for a font sized in pixels, so this also shows that the size was given in
  // points.
  EXPECT_EQ(font.pointSize(), 9);
}

}  // namespace
}  // namespace tavrel::test
