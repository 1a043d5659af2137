#pragma once
// The main window: its controls, the load command and every lookup view. It knows no window
// system: the same object runs in the window program, in tavrel-cli and in the tests.
#include <string>
#include <string_view>

#include "calculator/equipment_up_calc_dlg.h"
#include "platform/controls.h"
#include "platform/dialog.h"

// Control ids of the main window (template 102).
enum MainControlId : int {
  IDC_DROP_ID_LIST = 1000,
  IDC_DROP_INFO = 1002,
  IDC_STATUS_GROUP = 1003,
  IDC_CHARACTER_LIST = 1005,
  IDC_CHARACTER_SEARCH_EDIT = 1006,
  IDC_CHARACTER_SEARCH = 1007,
  IDC_ITEM_SEARCH_EDIT = 1008,
  IDC_ITEM_SEARCH = 1009,
  IDC_ITEM_LIST = 1010,
  IDC_DROP_CHARACTER_LIST = 1011,
  IDC_LUCKY_BAG_LIST = 1012,
  IDC_FILTER = 1013,
  IDC_BASIC_INFO = 1014,
  IDC_TYPE_FILTER = 1019,
};

// Busy flags of the load command.
extern bool g_loadingAll;
extern bool g_loadingDrops;

class CTavrelDlg : public CDialog {
 public:
  explicit CTavrelDlg(CWnd* parent = nullptr);
  ~CTavrelDlg() override;

  // Window (app/)
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL PreTranslateMessage(MSG* message) override;
  const MessageMap& GetMessageMap() const override;
  void OnSysCommand(UINT id, LPARAM parameter) override;
  void OnPaint();
  HICON OnQueryDragIcon();
  void OnFormulaCalc();  // menu 32772

  // Load command (loading/load_command.cpp)
  void LoadAll();  // menu 32771
  void LoadDropTables();
  void ClearStore();

  // Character detail (views/)
  void OnDblclkCharacterList();
  void OnDblclkDropCharacterList();
  // Drop table view
  void ShowDropTable(int32_t id);
  void OnDblclkDropTableList();
  void OnDblclkLuckyBagList();
  // Searches and the item detail
  void OnSearchCharacter();
  void OnDblclkItemList();
  void ShowItemDetail(const std::string& name);
  void OnSearchItem();
  void OnFilterItems();

  HICON m_hIcon;
  CListCtrl m_dropInfo;             // 1002
  CListBox m_characterList;         // 1005
  CListBox m_dropIdList;            // 1000
  CEdit m_characterSearchEdit;      // 1006
  CButton m_characterSearchButton;  // 1007
  CEdit m_itemSearchEdit;           // 1008
  CButton m_itemSearchButton;       // 1009
  CListBox m_itemList;              // 1010
  CListBox m_dropCharacterList;     // 1011
  CListBox m_luckyBagList;          // 1012
  CListCtrl m_basicInfo;            // 1014
  EquipmentUpCalcDlg m_calculator;
  CComboBox m_typeFilter;           // 1019
};
