#include "calculator/equipment_up_calc_dlg.h"

#include <string>

#include "calculator/formulas.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "resources/resources.h"

using tavrel::GbkText;

namespace {

constexpr const char* kJobGroupEntries[] = {"猛将,方士,卫士,机关士", "豪杰,军师"};
constexpr const char* kProficiencyEntries[] = {"10", "15"};

template <size_t N>
void FillCombo(CComboBox& combo, const char* const (&entries)[N]) {
  combo.ResetContent();
  for (const char* entry : entries) combo.AddString(GbkText(entry));
  combo.SetCurSel(0);
}

void WriteNumber(CEdit& field, int64_t value) { field.SetWindowText(std::to_string(value)); }

}  // namespace

EquipmentUpCalcDlg::EquipmentUpCalcDlg(CWnd* parent) : CDialogEx(CalculatorDialogTemplate(), parent) {}

void EquipmentUpCalcDlg::DoDataExchange(CDataExchange* exchange) {
  CDialogEx::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_WEAPON_LEVEL, m_weaponLevel);
  DDX_Control(exchange, IDC_WEAPON_ENHANCE, m_weaponEnhance);
  DDX_Control(exchange, IDC_WEAPON_ATTACK, m_weaponAttack);
  DDX_Control(exchange, IDC_ARMOR_LEVEL, m_armorLevel);
  DDX_Control(exchange, IDC_ARMOR_ENHANCE, m_armorEnhance);
  DDX_Control(exchange, IDC_ARMOR_DEFENSE, m_armorDefense);
  DDX_Control(exchange, IDC_ARMOR_HP, m_armorHp);
  DDX_Control(exchange, IDC_HEAL_JOB, m_healJob);
  DDX_Control(exchange, IDC_HEAL_SKILL, m_healSkill);
  DDX_Control(exchange, IDC_HEAL_INTELLIGENCE, m_healIntelligence);
  DDX_Control(exchange, IDC_HEAL_SPIRIT, m_healSpirit);
  DDX_Control(exchange, IDC_HEAL_ATTACK, m_healAttack);
  for (int i = 0; i < kHealResultCount; ++i) DDX_Control(exchange, IDC_HEAL_FIRST_RESULT + i, m_healResults[i]);
}

BOOL EquipmentUpCalcDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The control objects outlive each run of the dialog; a new run starts with empty fields.
  for (CEdit* field : {&m_weaponLevel, &m_weaponEnhance, &m_weaponAttack, &m_armorLevel, &m_armorEnhance,
                       &m_armorDefense, &m_armorHp, &m_healIntelligence, &m_healSpirit, &m_healAttack}) {
    field->SetWindowText("");
  }
  for (CEdit& field : m_healResults) field.SetWindowText("");
  FillCombo(m_healJob, kJobGroupEntries);
  FillCombo(m_healSkill, kProficiencyEntries);
  return TRUE;
}

const MessageMap& EquipmentUpCalcDlg::GetMessageMap() const {
  using K = MessageKind;
  using N = Notification;
  static const MessageMap map{
      Route<&EquipmentUpCalcDlg::OnWeaponCalc>(K::ControlNotification, IDC_WEAPON_CALC, N::Clicked),
      Route<&EquipmentUpCalcDlg::OnArmorCalc>(K::ControlNotification, IDC_ARMOR_CALC, N::Clicked),
      Route<&EquipmentUpCalcDlg::OnHealingCalc>(K::ControlNotification, IDC_HEALING_CALC, N::Clicked),
  };
  return map;
}

void EquipmentUpCalcDlg::OnWeaponCalc() {
  const EnhancementInput input = ReadEnhancementFields(m_weaponLevel.WindowText(), m_weaponEnhance.WindowText());
  if (input.message != nullptr) {
    ShowMessageBox(GbkText(input.message));
    return;
  }
  WriteNumber(m_weaponAttack, WeaponAttackBonus(input.level, input.enhancement));
}

void EquipmentUpCalcDlg::OnArmorCalc() {
  const EnhancementInput input = ReadEnhancementFields(m_armorLevel.WindowText(), m_armorEnhance.WindowText());
  if (input.message != nullptr) {
    ShowMessageBox(GbkText(input.message));
    return;
  }
  WriteNumber(m_armorDefense, ArmorDefenseBonus(input.enhancement));
  WriteNumber(m_armorHp, ArmorHpBonus(input.level, input.enhancement));
}

void EquipmentUpCalcDlg::OnHealingCalc() {
  const int job = m_healJob.GetCurSel();
  const HealingInput input =
      ReadHealingFields(m_healIntelligence.WindowText(), m_healSpirit.WindowText(), m_healAttack.WindowText());
  if (input.message != nullptr) {
    ShowMessageBox(GbkText(input.message));
    return;
  }
  const int proficiency = m_healSkill.GetCurSel();
  int64_t results[kHealingSpellCount];
  for (int i = 0; i < kHealingSpellCount; ++i) {
    const int64_t value = CalcHealingValue(job, kHealingSpells[i].base, input.intelligence, input.spirit, input.attack);
    results[i] = ApplyHealingProficiency(value, proficiency);
  }
  for (int i = 0; i < kHealingSpellCount; ++i) WriteNumber(m_healResults[i], results[i]);
}
