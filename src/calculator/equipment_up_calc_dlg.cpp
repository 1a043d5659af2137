/*
 * Connects the calculator's fields to the formula functions. Each handler passes raw field text
 * and list positions to one Calc function, which returns either a message to show or the numbers
 * to write into the result fields. Parsing and range checks are left to those functions. A button
 * click and Enter in a related field end in the same handler, since Enter is looked up in a table
 * and dispatched as a click on the button found there.
 */
#include "calculator/equipment_up_calc_dlg.h"

#include <string>

#include "calculator/formulas.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "resources/resources.h"

namespace tavrel {

namespace {

// Takes only true arrays, whose length N is deduced. Clearing first keeps a second run of the
// dialog from doubling the entries, and selecting entry 0 means a list starts with a valid choice.
// The positions are what the healing formula later receives, so reordering the entries changes its
// results.
template <size_t N>
void FillCombo(CComboBox& combo, const char* const (&entries)[N]) {
  combo.ResetContent();
  for (const char* entry : entries) combo.AddString(GbkText(entry));
  combo.SetCurSel(0);
}

// Takes 64 bits because the attack, HP and healing results can exceed the 32-bit range.
void WriteNumber(CEdit& field, int64_t value) { field.SetWindowText(std::to_string(value)); }

// Each field and list with the button of its formula.
struct FormulaOfControl {
  // Compared with the ID of the control that has the focus.
  int control;
  // Must have a Clicked route in GetMessageMap for Enter to have an effect.
  int button;
};
// Result fields are listed as well, so Enter in one of them recalculates it. The four healing
// results are written out by hand: another healing spell needs another row here, although the
// loops elsewhere follow the count.
constexpr FormulaOfControl kFormulaOfControl[] = {
    {IDC_WEAPON_LEVEL, IDC_WEAPON_CALC},
    {IDC_WEAPON_ENHANCE, IDC_WEAPON_CALC},
    {IDC_WEAPON_ATTACK, IDC_WEAPON_CALC},
    {IDC_ARMOR_LEVEL, IDC_ARMOR_CALC},
    {IDC_ARMOR_ENHANCE, IDC_ARMOR_CALC},
    {IDC_ARMOR_DEFENSE, IDC_ARMOR_CALC},
    {IDC_ARMOR_HP, IDC_ARMOR_CALC},
    {IDC_HEAL_JOB, IDC_HEALING_CALC},
    {IDC_HEAL_INTELLIGENCE, IDC_HEALING_CALC},
    {IDC_HEAL_SPIRIT, IDC_HEALING_CALC},
    {IDC_HEAL_ATTACK, IDC_HEALING_CALC},
    {IDC_HEAL_SKILL, IDC_HEALING_CALC},
    {IDC_HEAL_FIRST_RESULT, IDC_HEALING_CALC},
    {IDC_HEAL_FIRST_RESULT + 1, IDC_HEALING_CALC},
    {IDC_HEAL_FIRST_RESULT + 2, IDC_HEALING_CALC},
    {IDC_HEAL_FIRST_RESULT + 3, IDC_HEALING_CALC},
};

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
  // Relies on the result fields having consecutive IDs: i from 0 to 3 binds 1022 to 1025, in the
  // order of the healing spells.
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
  // Refilling the lists also puts both selections back to their first entries.
  FillCombo(m_healJob, kJobGroupEntries);
  FillCombo(m_healSkill, kProficiencyEntries);
  return TRUE;
}

BOOL EquipmentUpCalcDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd != nullptr) {
    const int focused = message->hwnd->GetDlgCtrlID();
    // A control that isn't in the table, such as a button, falls out of the loop and reaches the
    // base class.
    for (const FormulaOfControl& formula : kFormulaOfControl) {
      if (formula.control != focused) continue;
      // Going through the message map, rather than calling a handler directly, keeps Enter and a
      // mouse click on one path.
      Dispatch(MessageKind::ControlNotification, formula.button, Notification::Clicked);
      return TRUE;
    }
  }
  return CDialogEx::PreTranslateMessage(message);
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

// When the input is refused, the result field keeps the number of the last successful calculation.
// As an example, level 100 with enhancement 10 writes 10 + 7 * 7 * 100 / 100 = 59.
void EquipmentUpCalcDlg::OnWeaponCalc() {
  const WeaponAnswer answer = CalcWeapon(m_weaponLevel.WindowText(), m_weaponEnhance.WindowText());
  if (answer.message != nullptr) {
    ShowMessageBox(GbkText(answer.message));
    return;
  }
  WriteNumber(m_weaponAttack, answer.attack);
}

// Both results are written only after the input has passed, so they belong to the same
// calculation. Level 100 with enhancement 12 gives defense 2 * 12 - 10 = 14 and HP 12 * 100 / 10 =
// 120.
void EquipmentUpCalcDlg::OnArmorCalc() {
  const ArmorAnswer answer = CalcArmor(m_armorLevel.WindowText(), m_armorEnhance.WindowText());
  if (answer.message != nullptr) {
    ShowMessageBox(GbkText(answer.message));
    return;
  }
  WriteNumber(m_armorDefense, answer.defense);
  WriteNumber(m_armorHp, answer.hp);
}

void EquipmentUpCalcDlg::OnHealingCalc() {
  // The two lists contribute positions and the three fields their text; one answer covers all the
  // healing spells.
  const HealingAnswer answer =
      CalcHealing(m_healJob.GetCurSel(), m_healIntelligence.WindowText(), m_healSpirit.WindowText(),
                  m_healAttack.WindowText(), m_healSkill.GetCurSel());
  if (answer.message != nullptr) {
    ShowMessageBox(GbkText(answer.message));
    return;
  }
  // The result array is sized by the same spell count, so values[i] has its field at the same
  // index.
  for (int i = 0; i < kHealingSpellCount; ++i) WriteNumber(m_healResults[i], answer.values[i]);
}

}  // namespace tavrel
