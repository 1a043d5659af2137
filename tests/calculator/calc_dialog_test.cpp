// The calculator dialog as a whole: its template, bindings, lists, message map, and a new run
// starting empty.
#include <gtest/gtest.h>

#include "calc_dialog_fixture.h"
#include "platform/text_codec.h"
#include "resources/resources.h"

namespace tavrel::test {
namespace {

using Dlg = EquipmentUpCalcDlg;

class RecordingExchange : public CDataExchange {
 public:
  using CDataExchange::CDataExchange;
  void BindControl(int id, CWnd& control) override {
    ids.push_back(id);
    CDataExchange::BindControl(id, control);
  }
  std::vector<int> ids;
};

TEST(CalcDialog, Create_BindsEveryMemberInDeclarationOrder) {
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
  EXPECT_EQ(dialog.ControlObject(IDC_HEAL_FIRST_RESULT + 3), &dialog.m_healResults[3]);
  dialog.SetDataExchange(nullptr);
}

TEST_F(CalcDialogTest, Create_UsesTemplate132AndItsCaption) {
  EXPECT_EQ(dialog.TemplateId(), IDD_EQUIPMENT_CALC);
  EXPECT_EQ(dialog.WindowText(), Gbk("公式计算"));
  EXPECT_EQ(dialog.GetDlgItemText(IDC_HEALING_CALC), Gbk("计算"));
}

TEST_F(CalcDialogTest, Create_FillsBothListsAndSelectsTheFirstEntry) {
  EXPECT_EQ(dialog.m_healJob.Entries(), (std::vector<std::string>{Gbk("猛将,方士,卫士,机关士"), Gbk("豪杰,军师")}));
  EXPECT_EQ(dialog.m_healJob.GetCurSel(), 0);
  EXPECT_EQ(dialog.m_healSkill.Entries(), (std::vector<std::string>{"10", "15"}));
  EXPECT_EQ(dialog.m_healSkill.GetCurSel(), 0);
}

TEST_F(CalcDialogTest, MessageMap_RoutesTheThreeButtonsOnly) {
  EXPECT_EQ(dialog.GetMessageMap().size(), 3u);
  for (int button : {IDC_WEAPON_CALC, IDC_ARMOR_CALC, IDC_HEALING_CALC}) {
    ClearRecordedMessages();
    Click(button);  // every field is empty: each handler reports it
    EXPECT_EQ(Messages(), std::vector<std::string>{"等级参数异常！(参数为空)"}) << button;
  }
  EXPECT_FALSE(dialog.Dispatch(MessageKind::ControlNotification, IDC_WEAPON_LEVEL, Notification::Clicked));
  EXPECT_FALSE(dialog.Dispatch(MessageKind::ControlNotification, IDC_WEAPON_CALC, Notification::DoubleClick));
}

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

void ExpectFreshDialog(const Dlg& dialog) {
  for (const CEdit* field : {&dialog.m_weaponLevel, &dialog.m_weaponEnhance, &dialog.m_weaponAttack,
                             &dialog.m_armorLevel, &dialog.m_armorEnhance, &dialog.m_armorDefense, &dialog.m_armorHp,
                             &dialog.m_healIntelligence, &dialog.m_healSpirit, &dialog.m_healAttack,
                             &dialog.m_healResults[0], &dialog.m_healResults[1], &dialog.m_healResults[2],
                             &dialog.m_healResults[3]}) {
    EXPECT_EQ(field->WindowText(), "") << field->GetDlgCtrlID();
  }
  EXPECT_EQ(dialog.m_healJob.GetCount(), 2);
  EXPECT_EQ(dialog.m_healJob.GetCurSel(), 0);
  EXPECT_EQ(dialog.m_healSkill.GetCount(), 2);
  EXPECT_EQ(dialog.m_healSkill.GetCurSel(), 0);
}

TEST_F(CalcDialogTest, Reopen_StartsWithEmptyFieldsAndFirstEntries) {
  FillAndCalculate(dialog);
  ASSERT_TRUE(dialog.CreateHeadless());
  ExpectFreshDialog(dialog);
}

TEST_F(CalcDialogTest, ModalRunWithoutWindow_AlsoStartsFresh) {
  FillAndCalculate(dialog);
  dialog.DoModal();
  ExpectFreshDialog(dialog);
}

}  // namespace
}  // namespace tavrel::test
