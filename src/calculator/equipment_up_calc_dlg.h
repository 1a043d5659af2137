#pragma once
// The formula calculator dialog (template 132): weapon and armor enhancement, healing spells.
#include "platform/controls.h"
#include "platform/dialog.h"

class EquipmentUpCalcDlg : public CDialogEx {
 public:
  // The ids of template 132's controls.
  enum ControlId : int {
    kWeaponCalcButton = 1015,
    kArmorCalcButton = 1016,
    kHealingCalcButton = 1021,
    kWeaponLevelField = 1017,
    kWeaponEnhanceField = 1007,
    kWeaponAttackField = 1008,
    kArmorLevelField = 1009,
    kArmorEnhanceField = 1010,
    kArmorDefenseField = 1011,
    kArmorHpField = 1012,
    kHealJobList = 1018,
    kHealSkillList = 1020,
    kHealIntelligenceField = 1013,
    kHealSpiritField = 1014,
    kHealAttackField = 1019,
    kHealFirstResultField = 1022,  // 1022..1025, one per spell
  };
  static constexpr int kHealResultCount = 4;

  explicit EquipmentUpCalcDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  const MessageMap& GetMessageMap() const override;

  void OnWeaponCalc();   // button 1015
  void OnArmorCalc();    // button 1016
  void OnHealingCalc();  // button 1021

  CEdit m_weaponLevel;        // 1017
  CEdit m_weaponEnhance;      // 1007
  CEdit m_weaponAttack;       // 1008 (result)
  CEdit m_armorLevel;         // 1009
  CEdit m_armorEnhance;       // 1010
  CEdit m_armorDefense;       // 1011 (result)
  CEdit m_armorHp;            // 1012 (result)
  CComboBox m_healJob;        // 1018
  CComboBox m_healSkill;      // 1020
  CEdit m_healIntelligence;   // 1013
  CEdit m_healSpirit;         // 1014
  CEdit m_healAttack;         // 1019
  CEdit m_healResults[kHealResultCount];     // 1022, 1023, 1024, 1025 (results)
};
