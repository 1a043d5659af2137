// PLACEHOLDER so the tree links while the calculator is written; its author deletes this file.
#include "calculator/equipment_up_calc_dlg.h"
#include "resources/resources.h"
EquipmentUpCalcDlg::EquipmentUpCalcDlg(CWnd* parent) : CDialogEx(CalculatorDialogTemplate(), parent) {}
BOOL EquipmentUpCalcDlg::OnInitDialog() { return CDialogEx::OnInitDialog(); }
void EquipmentUpCalcDlg::DoDataExchange(CDataExchange* exchange) { CDialogEx::DoDataExchange(exchange); }
const MessageMap& EquipmentUpCalcDlg::GetMessageMap() const { return CDialogEx::GetMessageMap(); }
void EquipmentUpCalcDlg::OnWeaponCalc() {}
void EquipmentUpCalcDlg::OnArmorCalc() {}
void EquipmentUpCalcDlg::OnHealingCalc() {}
