// The calculator dialog as a whole: its template, bindings, lists, message map, a new run starting
// empty, and how each button reads its fields and lists and shows the answer of formulas.h (the
// results as decimal text, or a message box that leaves the fields as they were).
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "calc_dialog_fixture.h"
#include "platform/text_codec.h"
#include "resources/resources.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

using Dlg = EquipmentUpCalcDlg;

// Notes the order in which controls are bound, and still passes each call to the base class so
// that the dialog ends up properly bound.
class RecordingExchange : public CDataExchange {
 public:
  using CDataExchange::CDataExchange;
  void BindControl(int id, CWnd& control) override {
    ids.push_back(id);
    CDataExchange::BindControl(id, control);
  }
  std::vector<int> ids;
};

// The exchange must be installed before CreateHeadless, which does the binding. It is destroyed
// before the dialog, being declared after it, so the dialog's pointer to it is reset at the end.
TEST(CalcDialog, create_binds_every_member_in_declaration_order) {
  Dlg dialog;
  RecordingExchange exchange(dialog);
  dialog.SetDataExchange(&exchange);
  dialog.CreateHeadless();
  EXPECT_EQ(exchange.ids,
            (std::vector<int>{IDC_WEAPON_LEVEL, IDC_WEAPON_ENHANCE, IDC_WEAPON_ATTACK, IDC_ARMOR_LEVEL,
                              IDC_ARMOR_ENHANCE, IDC_ARMOR_DEFENSE, IDC_ARMOR_HP, IDC_HEAL_JOB, IDC_HEAL_SKILL,
                              IDC_HEAL_INTELLIGENCE, IDC_HEAL_SPIRIT, IDC_HEAL_ATTACK, IDC_HEAL_FIRST_RESULT,
                              IDC_HEAL_FIRST_RESULT + 1, IDC_HEAL_FIRST_RESULT + 2, IDC_HEAL_FIRST_RESULT + 3}));
  EXPECT_EQ(dialog.ControlObject(IDC_HEAL_JOB), &dialog.m_healJob);
  // The four result fields have consecutive ids: m_healResults[i] belongs to IDC_HEAL_FIRST_RESULT
  // + i. Renumbering one of them in the resources would break that rule.
  EXPECT_EQ(dialog.ControlObject(IDC_HEAL_FIRST_RESULT + 3), &dialog.m_healResults[3]);
  dialog.SetDataExchange(nullptr);
}

TEST_F(CalcDialogTest, create_uses_template_132_and_its_caption) {
  EXPECT_EQ(dialog.TemplateId(), IDD_EQUIPMENT_CALC);
  EXPECT_EQ(dialog.WindowText(), Gbk("公式计算"));
  EXPECT_EQ(dialog.GetDlgItemText(IDC_HEALING_CALC), Gbk("计算"));
}

// The order of the entries matters as much as their text, because the healing formula is chosen by
// the selected positions.
TEST_F(CalcDialogTest, create_fills_both_lists_and_selects_the_first_entry) {
  EXPECT_EQ(dialog.m_healJob.Entries(), (std::vector<std::string>{Gbk("猛将,方士,卫士,机关士"), Gbk("豪杰,军师")}));
  EXPECT_EQ(dialog.m_healJob.GetCurSel(), 0);
  EXPECT_EQ(dialog.m_healSkill.Entries(), (std::vector<std::string>{"10", "15"}));
  EXPECT_EQ(dialog.m_healSkill.GetCurSel(), 0);
}

// The map's size and the three clicks together pin down its contents: three entries, one for each
// button. Dispatch returns false for a control without an entry, and also for a mapped button with
// another notification.
TEST_F(CalcDialogTest, message_map_routes_the_three_buttons_only) {
  EXPECT_EQ(dialog.GetMessageMap().size(), 3u);
  for (int button : {IDC_WEAPON_CALC, IDC_ARMOR_CALC, IDC_HEALING_CALC}) {
    ClearRecordedMessages();
    Click(button);  // every field is empty: each handler reports it
    EXPECT_EQ(Messages(), std::vector<std::string>{"等级参数异常！(参数为空)"}) << button;
  }
  EXPECT_FALSE(dialog.Dispatch(MessageKind::ControlNotification, IDC_WEAPON_LEVEL, Notification::Clicked));
  EXPECT_FALSE(dialog.Dispatch(MessageKind::ControlNotification, IDC_WEAPON_CALC, Notification::DoubleClick));
}

TEST_F(CalcDialogTest, buttons_write_their_results_as_decimal_text) {
  // The largest 32-bit int as level: the result 6206227759 doesn't fit in 32 bits, so the sum and
  // its text must both use a wider type.
  dialog.m_weaponLevel.SetWindowText("2147483647");
  dialog.m_weaponEnhance.SetWindowText("20");
  Click(IDC_WEAPON_CALC);
  EXPECT_EQ(dialog.m_weaponAttack.WindowText(), "6206227759");
  dialog.m_armorLevel.SetWindowText("55");
  dialog.m_armorEnhance.SetWindowText("16");
  Click(IDC_ARMOR_CALC);
  EXPECT_EQ(dialog.m_armorDefense.WindowText(), "24");
  EXPECT_EQ(dialog.m_armorHp.WindowText(), "175");
  for (CEdit* field : {&dialog.m_healIntelligence, &dialog.m_healSpirit, &dialog.m_healAttack}) {
    // The smallest 32-bit int in all three fields. Healing accepts negative values, unlike the
    // level of the other two calculators, and the results lie far below the 32-bit range.
    field->SetWindowText("-2147483648");
  }
  Click(IDC_HEALING_CALC);
  EXPECT_EQ(HealingResults(),
            (std::vector<std::string>{"-17394617436", "-17394617325", "-17394617295", "-17394617265"}));
  EXPECT_TRUE(RecordedMessages().empty());
}

// With all three attributes at 0, the results depend on the two lists alone, so each row of
// numbers belongs to one pair of selections.
TEST_F(CalcDialogTest, healing_button_reads_the_chosen_job_and_proficiency) {
  for (CEdit* field : {&dialog.m_healIntelligence, &dialog.m_healSpirit, &dialog.m_healAttack})
    field->SetWindowText("0");
  // -1 means nothing is selected. Without a job all four results are 0; without a proficiency the
  // results equal those of the first entry, as the rows for {1, -1} and {1, 0} show.
  const std::vector<std::pair<int, int>> choices{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}};
  const std::vector<std::vector<std::string>> results{{"111", "222", "252", "282"}, {"129", "259", "294", "329"},
                                                      {"166", "333", "378", "423"}, {"194", "388", "441", "493"},
                                                      {"0", "0", "0", "0"},         {"166", "333", "378", "423"}};
  for (size_t i = 0; i < choices.size(); ++i) {
    dialog.m_healJob.SetCurSel(choices[i].first);
    dialog.m_healSkill.SetCurSel(choices[i].second);
    Click(IDC_HEALING_CALC);
    EXPECT_EQ(HealingResults(), results[i]) << choices[i].first << ", " << choices[i].second;
  }
}

// Each enhancement calculator's fields, for the checks they share.
struct CalculatorFields {
  // Also becomes the last part of the test's name, so it must be unique and hold only characters
  // that gtest allows there.
  const char* name;
  // Pointers to members, because the tables are constants while each test has a dialog of its own;
  // a test applies them to its dialog with .*.
  CEdit Dlg::*level;
  CEdit Dlg::*enhancement;
  int button;
  // All fields that the button fills: one for the weapon, two for the armor.
  std::vector<CEdit Dlg::*> results;
};

const CalculatorFields kWeapon{
    "weapon", &Dlg::m_weaponLevel, &Dlg::m_weaponEnhance, IDC_WEAPON_CALC, {&Dlg::m_weaponAttack}};
const CalculatorFields kArmor{
    "armor", &Dlg::m_armorLevel, &Dlg::m_armorEnhance, IDC_ARMOR_CALC, {&Dlg::m_armorDefense, &Dlg::m_armorHp}};

// Joins the dialog fixture with gtest's parameter interface, so each test below runs once for each
// calculator.
class EnhancementMessages : public CalcDialogTest, public testing::WithParamInterface<CalculatorFields> {};

// First makes a valid calculation, then tries each bad input and checks that the earlier results
// are still there.
TEST_P(EnhancementMessages, bad_input_shows_one_message_and_keeps_earlier_results) {
  const CalculatorFields& calc = GetParam();
  (dialog.*calc.level).SetWindowText("100");
  (dialog.*calc.enhancement).SetWindowText("16");
  Click(calc.button);
  std::vector<std::string> before;
  for (CEdit Dlg::*result : calc.results) before.push_back((dialog.*result).WindowText());
  // Empty results would make the later "unchanged" checks pass without proving anything.
  ASSERT_FALSE(before.front().empty());

  // One case of each message.
  struct CheckCase {
    const char* level;
    const char* enhancement;
    const char* message;
  };
  // The first case is wrong in both fields, an empty level and 25 above the limit of 20, yet only
  // the level's message appears: the level is checked first. 21 is the smallest value over the
  // limit.
  for (const CheckCase& c :
       {CheckCase{"", "25", "等级参数异常！(参数为空)"}, CheckCase{"-4", "5", "等级参数异常！(参数为负或者0)"},
        CheckCase{"10", "", "加持参数异常！(参数为空)"}, CheckCase{"10", "21", "加持参数异常！(参数为负或者大于20)"}}) {
    SCOPED_TRACE(std::string(c.level) + " / " + c.enhancement);
    ClearRecordedMessages();
    (dialog.*calc.level).SetWindowText(c.level);
    (dialog.*calc.enhancement).SetWindowText(c.enhancement);
    Click(calc.button);
    // Compares the whole list, so a second message for the same click would fail too.
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    for (size_t i = 0; i < calc.results.size(); ++i) EXPECT_EQ((dialog.*calc.results[i]).WindowText(), before[i]);
    // The inputs are left as typed.
    EXPECT_EQ((dialog.*calc.level).WindowText(), c.level);
    EXPECT_EQ((dialog.*calc.enhancement).WindowText(), c.enhancement);
  }
}

// Looks at the recorded bytes directly, since Messages() converts to UTF-8 and would hide which
// encoding was passed to the message box.
TEST_P(EnhancementMessages, message_is_gbk) {
  Click(GetParam().button);
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(RecordedMessages()[0], Gbk("等级参数异常！(参数为空)"));
}

// The lambda names each instance after its calculator, giving test names that end in /weapon and
// /armor instead of an index.
INSTANTIATE_TEST_SUITE_P(Calculators, EnhancementMessages, testing::Values(kWeapon, kArmor),
                         [](const testing::TestParamInfo<CalculatorFields>& instance) { return instance.param.name; });

TEST_F(CalcDialogTest, weapon_and_armor_are_independent) {
  dialog.m_weaponLevel.SetWindowText("100");
  dialog.m_weaponEnhance.SetWindowText("10");
  Click(IDC_WEAPON_CALC);
  EXPECT_EQ(dialog.m_armorDefense.WindowText(), "");
  EXPECT_EQ(dialog.m_armorHp.WindowText(), "");
  // The armor button reads only its own fields, which are empty.
  Click(IDC_ARMOR_CALC);
  // Exactly one message: the weapon calculation before it added none, and the failed armor one
  // leaves the weapon's 59 in place.
  EXPECT_EQ(Messages(), std::vector<std::string>{"等级参数异常！(参数为空)"});
  EXPECT_EQ(dialog.m_weaponAttack.WindowText(), "59");
}

// Enter in a field or list runs the formula the control belongs to; on a button, or with no
// control focused, the key goes on to the window as usual.
TEST_F(CalcDialogTest, enter_runs_the_formula_of_the_focused_control) {
  // All inputs are valid, so each formula can run without a message and a filled result tells
  // which one the key started.
  dialog.m_weaponLevel.SetWindowText("100");
  dialog.m_weaponEnhance.SetWindowText("10");
  dialog.m_armorLevel.SetWindowText("100");
  dialog.m_armorEnhance.SetWindowText("16");
  for (CEdit* field : {&dialog.m_healIntelligence, &dialog.m_healSpirit, &dialog.m_healAttack}) {
    field->SetWindowText("1");
  }
  struct Case {
    CWnd* focused;
    CEdit* result;  // the one result the key fills
  };
  // Covers an edit field, a list and even a result field: Enter in the last healing result runs
  // the healing formula as well.
  const Case cases[] = {{&dialog.m_weaponEnhance, &dialog.m_weaponAttack},
                        {&dialog.m_armorLevel, &dialog.m_armorHp},
                        {&dialog.m_healJob, &dialog.m_healResults[0]},
                        {&dialog.m_healAttack, &dialog.m_healResults[0]},
                        {&dialog.m_healResults[3], &dialog.m_healResults[0]}};
  for (const Case& c : cases) {
    // One result of each formula is watched. All three are cleared before every key press, so that
    // results of the round before can't be mistaken for new ones.
    for (CEdit* result : {&dialog.m_weaponAttack, &dialog.m_armorHp, &dialog.m_healResults[0]}) {
      result->SetWindowText("");
    }
    MSG enter{WM_KEYDOWN, VK_RETURN, 0, c.focused};
    EXPECT_TRUE(dialog.PreTranslateMessage(&enter)) << c.focused->GetDlgCtrlID();
    for (CEdit* result : {&dialog.m_weaponAttack, &dialog.m_armorHp, &dialog.m_healResults[0]}) {
      // Holds only when the expected field is filled and the other two are still empty.
      EXPECT_EQ(result->WindowText().empty(), result != c.result) << c.focused->GetDlgCtrlID();
    }
  }
  MSG onButton{WM_KEYDOWN, VK_RETURN, 0, dialog.GetDlgItem(IDC_ARMOR_CALC)};
  // False leaves the key to the usual handling, so Enter on a button isn't swallowed here.
  EXPECT_FALSE(dialog.PreTranslateMessage(&onButton));
  MSG nowhere{WM_KEYDOWN, VK_RETURN, 0, nullptr};
  EXPECT_FALSE(dialog.PreTranslateMessage(&nowhere));
  // None of the key presses may close the dialog, which Enter would otherwise do through a default
  // button.
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CalcDialogTest, healing_empty_field_shows_one_message_and_keeps_results) {
  // With the first job and proficiency, attributes of 0 give 111, 222, 252 and 282. The inputs
  // 100, 50 and 10 add 240 to each, which gives these four numbers.
  const std::vector<std::string> shown{"351", "462", "492", "522"};
  auto fill = [this](const char* intelligence, const char* spirit, const char* attack) {
    dialog.m_healIntelligence.SetWindowText(intelligence);
    dialog.m_healSpirit.SetWindowText(spirit);
    dialog.m_healAttack.SetWindowText(attack);
  };
  fill("100", "50", "10");
  Click(IDC_HEALING_CALC);
  ASSERT_EQ(HealingResults(), shown);
  for (const auto& [intelligence, spirit, attack] :
       {std::tuple{"", "", ""}, {"", "1", "1"}, {"1", "", "1"}, {"1", "1", ""}}) {
    ClearRecordedMessages();
    fill(intelligence, spirit, attack);
    // Selecting the other job would change the numbers if the formula ran, so unchanged results
    // prove that it did not.
    dialog.m_healJob.SetCurSel(1);
    Click(IDC_HEALING_CALC);
    EXPECT_EQ(Messages(), std::vector<std::string>{"等级参数异常！(参数为空)"});
    EXPECT_EQ(HealingResults(), shown);
  }
}

// Brings every input, result and list away from its starting state. The handlers are called
// directly, without the message map. A failed ASSERT here only leaves this function; the calling
// test goes on.
void FillAndCalculate(Dlg& dialog) {
  for (CEdit* field : {&dialog.m_weaponLevel, &dialog.m_armorLevel, &dialog.m_healIntelligence, &dialog.m_healSpirit,
                       &dialog.m_healAttack}) {
    field->SetWindowText("100");
  }
  dialog.m_weaponEnhance.SetWindowText("10");
  dialog.m_armorEnhance.SetWindowText("16");
  dialog.m_healJob.SetCurSel(1);
  dialog.m_healSkill.SetCurSel(1);
  dialog.OnWeaponCalc();
  dialog.OnArmorCalc();
  dialog.OnHealingCalc();
  ASSERT_EQ(dialog.m_weaponAttack.WindowText(), "59");
  ASSERT_FALSE(dialog.m_healResults[3].WindowText().empty());
}

// The counterpart of FillAndCalculate: every field empty again and both lists at their first
// entry.
void ExpectFreshDialog(const Dlg& dialog) {
  for (const CEdit* field :
       {&dialog.m_weaponLevel, &dialog.m_weaponEnhance, &dialog.m_weaponAttack, &dialog.m_armorLevel,
        &dialog.m_armorEnhance, &dialog.m_armorDefense, &dialog.m_armorHp, &dialog.m_healIntelligence,
        &dialog.m_healSpirit, &dialog.m_healAttack, &dialog.m_healResults[0], &dialog.m_healResults[1],
        &dialog.m_healResults[2], &dialog.m_healResults[3]}) {
    EXPECT_EQ(field->WindowText(), "") << field->GetDlgCtrlID();
  }
  // A count of 2 also shows that the list was rebuilt; filling it again on top of the old entries
  // would give 4.
  EXPECT_EQ(dialog.m_healJob.GetCount(), 2);
  EXPECT_EQ(dialog.m_healJob.GetCurSel(), 0);
  EXPECT_EQ(dialog.m_healSkill.GetCount(), 2);
  EXPECT_EQ(dialog.m_healSkill.GetCurSel(), 0);
}

// SetUp already created this dialog, so this is a second creation of the same object, whose
// members still hold the first run's values.
TEST_F(CalcDialogTest, reopen_starts_with_empty_fields_and_first_entries) {
  FillAndCalculate(dialog);
  ASSERT_TRUE(dialog.CreateHeadless());
  ExpectFreshDialog(dialog);
}

// DoModal goes through creation as well, so the values left by the earlier run must be gone once
// it returns.
TEST_F(CalcDialogTest, modal_run_without_window_also_starts_fresh) {
  FillAndCalculate(dialog);
  dialog.DoModal();
  ExpectFreshDialog(dialog);
}

}  // namespace
}  // namespace tavrel::test
