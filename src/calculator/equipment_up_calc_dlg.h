#pragma once
// The formula calculator dialog (template 132): weapon and armor enhancement, healing spells.
#include "calculator/formulas.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

namespace tavrel {

class EquipmentUpCalcDlg : public CDialogEx {
 public:
  // One result field per healing spell.
  static constexpr int kHealResultCount = kHealingSpellCount;

  explicit EquipmentUpCalcDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  // Enter in a field (or on a list) runs the formula that field belongs to, as its button does;
  // the dialog stays open. On a button Enter keeps its usual meaning.
  BOOL PreTranslateMessage(MSG* message) override;
  const MessageMap& GetMessageMap() const override;

  void OnWeaponCalc();   // IDC_WEAPON_CALC
  void OnArmorCalc();    // IDC_ARMOR_CALC
  void OnHealingCalc();  // IDC_HEALING_CALC

  CEdit m_weaponLevel;                    // IDC_WEAPON_LEVEL
  CEdit m_weaponEnhance;                  // IDC_WEAPON_ENHANCE
  CEdit m_weaponAttack;                   // IDC_WEAPON_ATTACK (result)
  CEdit m_armorLevel;                     // IDC_ARMOR_LEVEL
  CEdit m_armorEnhance;                   // IDC_ARMOR_ENHANCE
  CEdit m_armorDefense;                   // IDC_ARMOR_DEFENSE (result)
  CEdit m_armorHp;                        // IDC_ARMOR_HP (result)
  CComboBox m_healJob;                    // IDC_HEAL_JOB
  CComboBox m_healSkill;                  // IDC_HEAL_SKILL
  CEdit m_healIntelligence;               // IDC_HEAL_INTELLIGENCE
  CEdit m_healSpirit;                     // IDC_HEAL_SPIRIT
  CEdit m_healAttack;                     // IDC_HEAL_ATTACK
  CEdit m_healResults[kHealResultCount];  // IDC_HEAL_FIRST_RESULT and the three after it (results)
};

}  // namespace tavrel
