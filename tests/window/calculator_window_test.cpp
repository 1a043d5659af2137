// The calculator on real widgets: where the focus starts, Enter in a field running that field's
// formula, and result fields that show the whole number, readable and selectable.
#include <QLineEdit>
#include <QTest>

#include "calculator/equipment_up_calc_dlg.h"
#include "window_fixture.h"

namespace tavrel::test {
namespace {

class CalculatorWindowTest : public WindowTest {
 protected:
  void SetUp() override { OpenMain(); }

  // Runs `inside` in a calculator opened from the menu, once it is active.
  void WithCalculator(const std::function<void(DialogWindow&)>& inside) {
    WithNextDialog(
        [&](DialogWindow& calculator) {
          ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
          inside(calculator);
        },
        [&] { ChooseMenu(ID_FORMULA_CALC); });
  }

  static QLineEdit* Edit(DialogWindow& calculator, int id) {
    return qobject_cast<QLineEdit*>(calculator.ControlWidget(id));
  }

  // Types into the calculator's fields (id, text) as a user does.
  static void Fill(DialogWindow& calculator, std::initializer_list<std::pair<int, const char*>> fields) {
    for (const auto& [id, text] : fields) {
      Edit(calculator, id)->setFocus();
      QTest::keyClicks(Edit(calculator, id), QString::fromUtf8(text));
    }
  }

  static int CursorX(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); }

  // Whether the field shows its whole text: its first and its last character are both in view
  // with no scrolling between them.
  static bool ShowsWholeText(QLineEdit* edit) {
    const int width = edit->fontMetrics().horizontalAdvance(edit->text());
    edit->end(false);
    const int end = CursorX(edit);
    edit->home(false);
    const int start = CursorX(edit);
    return start >= 0 && end <= edit->width() && end - start >= width - 1;
  }
};

TEST_F(CalculatorWindowTest, opens_with_the_focus_in_its_first_field) {
  WithCalculator([&](DialogWindow& calculator) {
    EXPECT_EQ(calculator.focusWidget(), calculator.ControlWidget(IDC_WEAPON_LEVEL));
  });
}

TEST_F(CalculatorWindowTest, enter_in_a_field_runs_that_fields_formula_and_keeps_the_dialog_open) {
  struct Case {
    int field;  // where Enter is pressed
    std::vector<std::pair<int, const char*>> results;
  };
  const Case cases[] = {
      {IDC_WEAPON_LEVEL, {{IDC_WEAPON_ATTACK, "59"}, {IDC_ARMOR_DEFENSE, ""}, {IDC_HEAL_FIRST_RESULT, ""}}},
      {IDC_ARMOR_ENHANCE, {{IDC_WEAPON_ATTACK, ""}, {IDC_ARMOR_DEFENSE, "24"}, {IDC_ARMOR_HP, "250"}}},
      {IDC_ARMOR_LEVEL, {{IDC_WEAPON_ATTACK, ""}, {IDC_ARMOR_HP, "250"}, {IDC_HEAL_FIRST_RESULT, ""}}},
      {IDC_HEAL_SPIRIT, {{IDC_WEAPON_ATTACK, ""}, {IDC_ARMOR_HP, ""}, {IDC_HEAL_FIRST_RESULT, "351"}}},
      {IDC_HEAL_JOB, {{IDC_WEAPON_ATTACK, ""}, {IDC_HEAL_FIRST_RESULT + 3, "522"}}},
  };
  for (const Case& c : cases) {
    WithCalculator([&](DialogWindow& calculator) {
      Fill(calculator, {{IDC_WEAPON_LEVEL, "100"},
                        {IDC_WEAPON_ENHANCE, "10"},
                        {IDC_ARMOR_LEVEL, "100"},
                        {IDC_ARMOR_ENHANCE, "16"},
                        {IDC_HEAL_INTELLIGENCE, "100"},
                        {IDC_HEAL_SPIRIT, "50"},
                        {IDC_HEAL_ATTACK, "10"}});
      PressKey(calculator, c.field, Qt::Key_Return);
      for (const auto& [id, text] : c.results) {
        EXPECT_EQ(Text(Edit(calculator, id)->text()), text) << "Enter in " << c.field << ", field " << id;
      }
      EXPECT_FALSE(calculator.Dialog().IsEnded()) << c.field;
      EXPECT_TRUE(calculator.isVisible()) << c.field;
    });
  }
}

TEST_F(CalculatorWindowTest, results_show_the_whole_number_readable_and_selectable) {
  WithCalculator([&](DialogWindow& calculator) {
    Fill(calculator, {{IDC_WEAPON_LEVEL, "2147483647"}, {IDC_WEAPON_ENHANCE, "12"}});
    PressKey(calculator, IDC_WEAPON_ENHANCE, Qt::Key_Return);
    QLineEdit* attack = Edit(calculator, IDC_WEAPON_ATTACK);
    EXPECT_EQ(Text(attack->text()), "1739461766");
    EXPECT_TRUE(ShowsWholeText(attack));
    // Readable in the normal colours, not typed into, selectable to copy.
    EXPECT_TRUE(attack->isEnabled());
    EXPECT_TRUE(attack->isReadOnly());
    attack->selectAll();
    EXPECT_EQ(Text(attack->selectedText()), "1739461766");
  });
}

// The longest result each field can get: the largest inputs every formula takes.
TEST_F(CalculatorWindowTest, every_result_field_holds_its_longest_result_in_view) {
  WithCalculator([&](DialogWindow& calculator) {
    Fill(calculator, {{IDC_WEAPON_LEVEL, "2147483647"},
                      {IDC_WEAPON_ENHANCE, "20"},
                      {IDC_ARMOR_LEVEL, "2147483647"},
                      {IDC_ARMOR_ENHANCE, "20"}});
    PressKey(calculator, IDC_WEAPON_LEVEL, Qt::Key_Return);
    PressKey(calculator, IDC_ARMOR_LEVEL, Qt::Key_Return);
    auto& dialog = static_cast<EquipmentUpCalcDlg&>(calculator.Dialog());
    dialog.m_healJob.SetCurSel(1);
    dialog.m_healSkill.SetCurSel(1);
    for (CEdit* field : {&dialog.m_healIntelligence, &dialog.m_healSpirit, &dialog.m_healAttack}) {
      field->SetWindowText("-2147483648");  // the number fields take digits only when typed
    }
    calculator.RefreshControls();
    PressKey(calculator, IDC_HEAL_ATTACK, Qt::Key_Return);
    EXPECT_EQ(Text(Edit(calculator, IDC_HEAL_FIRST_RESULT)->text()), "-30440580513");
    for (int id :
         std::initializer_list<int>{IDC_WEAPON_ATTACK, IDC_ARMOR_DEFENSE, IDC_ARMOR_HP, IDC_HEAL_FIRST_RESULT,
                                    IDC_HEAL_FIRST_RESULT + 1, IDC_HEAL_FIRST_RESULT + 2, IDC_HEAL_FIRST_RESULT + 3}) {
      QLineEdit* result = Edit(calculator, id);
      EXPECT_FALSE(result->text().isEmpty()) << id;
      EXPECT_TRUE(ShowsWholeText(result)) << id << ": " << Text(result->text());
    }
  });
}

}  // namespace
}  // namespace tavrel::test
