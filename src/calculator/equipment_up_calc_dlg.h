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

  void OnWeaponCalc();   // button 1015
  void OnArmorCalc();    // button 1016
  void OnHealingCalc();  // button 1021

  CEdit m_weaponLevel;                    // 1017
  CEdit m_weaponEnhance;                  // 1007
  CEdit m_weaponAttack;                   // 1008 (result)
  CEdit m_armorLevel;                     // 1009
  CEdit m_armorEnhance;                   // 1010
  CEdit m_armorDefense;                   // 1011 (result)
  CEdit m_armorHp;                        // 1012 (result)
  CComboBox m_healJob;                    // 1018
  CComboBox m_healSkill;                  // 1020
  CEdit m_healIntelligence;               // 1013
  CEdit m_healSpirit;                     // 1014
  CEdit m_healAttack;                     // 1019
  CEdit m_healResults[kHealResultCount];  // 1022, 1023, 1024, 1025 (results)
};

}  // namespace tavrel
