#pragma once
// The main window: its controls, the load command and every lookup view. It knows no window
// system: the same object runs in the window program and in the tests (tavrel-cli asks views/
// directly, through the same functions).
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/equipment_up_calc_dlg.h"
#include "loading/load.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "store/current_store.h"
#include "store/records.h"
#include "views/drop_rule.h"

namespace tavrel {

struct Finding;
class CDataCheckDlg;
class CFarmDlg;
class CItemSourcesDlg;
class CVersionDiffDlg;
struct ChangelogLine;
struct CharacterLookup;
struct DropTableLookup;
struct StoreData;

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
  void OnFormulaCalc();    // menu ID_FORMULA_CALC
  void OnFindItem();       // ID_FIND_ITEM (Ctrl+F): the focus in the item search's text
  void OnFindCharacter();  // ID_FIND_CHARACTER (Ctrl+Shift+F): in the character search's text
  void OnAppAbout();     // menu 帮助 > 关于 Tavrel(&A)...

  // Game folder (app/tavrel_dlg_folder.cpp)
  void OnOpenFolder();  // menu ID_OPEN_FOLDER
  void OnDropFiles(HDROP drop);
  // Works in the game folder meant by `chosen`, remembers it and loads it; a folder without the
  // game data gets a message and changes nothing.
  bool OpenGameFolder(const std::filesystem::path& chosen);
  void ShowGameFolder();  // names the folder in use in the window's tooltip
  // The folder the window works in (the load reads its data sub-folder): the one chosen or given
  // on the command line, else the current folder.
  std::filesystem::path GameFolder() const;
  // Works in `folder` from now on (made absolute, its links resolved, as the folder is named).
  void SetGameFolder(const std::filesystem::path& folder);

  // Load command (tavrel_dlg_load.cpp): the load (loading/load.h), then the lists filled and what
  // happened shown.
  void LoadAll();  // menu ID_LOAD_ALL
  void RefreshToolWindows();
  void RefreshVersionDiff();  // the open comparison against the data now loaded
  // Where a load writes the line "dropitem id(N) duplicate !!!" for each drop line repeating an
  // id (the window program: standard error, as tavrel-cli); null, the start: nowhere.
  void SetDuplicateLineStream(std::ostream* stream) { m_duplicateLines = stream; }
  // Writes a load's duplicate lines (LoadReport::duplicateDropLines) on that stream.
  void WriteDuplicateLines(const LoadReport& report) const;
  // Empties every list and list view of the main window.
  void ClearViews();

  // Each handler resolves its selection once and shows the record it found; what to show comes
  // from views/.
  // Character detail (tavrel_dlg_lookups.cpp, as the three below)
  void OnDblclkCharacterList();
  void OnDblclkDropCharacterList();
  void ShowCharacter(const CharacterLookup& character);
  // Drop table view
  void ShowDropTable(int32_t id);  // an unknown id changes nothing
  void ShowDropTable(const DropTableLookup& table);
  void OnDblclkDropTableList();
  void OnDblclkLuckyBagList();
  // Item detail
  void OnDblclkItemList();
  void OnDblclkDropInfo();  // an item row of the drop table (IDC_DROP_INFO)
  // The item an entry reading `name` means (the one at `kept` in g_items when it has the name,
  // else the one a drop table's row `name` names) and who gives it (views/lookups.h).
  void ShowItemAndSources(const std::string& name, std::optional<size_t> kept = std::nullopt);
  // Searches and the item-type filter
  void OnSearchCharacter();
  void OnSearchItem();
  void OnFilterItems();

  // Cross-references (tavrel_dlg_cross_references.cpp)
  // Menu "物品来源": a tool window with where the item shown in IDC_BASIC_INFO (else the one
  // selected in IDC_ITEM_LIST) comes from; chosen again, the open window shows the item now meant
  // and comes to the front.
  void OnItemSources();
  // Menu "数据检查": a tool window with the findings over the data loaded (nothing is read again);
  // chosen again, the open window checks again and comes to the front.
  void OnDataCheck();
  void ShowCharacterNamed(const std::string& name);  // the first character of the name
  void ShowCharacterAt(int position);                // the character at that place of IDC_CHARACTER_LIST
  void ShowFinding(const Finding& finding);          // what the finding is about, or why nothing
  void SelectDropEntry(const std::string& entryName);  // the drop table's row of that entry

  // Version comparison (tavrel_dlg_version_diff.cpp)
  void OnVersionDiff();  // menu "比较版本...": an older version chosen and compared with the data loaded
  // The record a change is about: the loaded one, else the older version's, marked as such.
  void ShowChange(const ChangelogLine& line, const StoreData& oldVersion);

  // Export (tavrel_dlg_export_site.cpp, tavrel_dlg_export_tables.cpp): written into a folder chosen with the folder
  // chooser, under a progress window with 取消; at the end what was written, and an offer to open it.
  void OnExportSite();    // menu "导出网页...": the players' web site of the data loaded
  void OnExportTables();  // menu "导出表格...": the four spreadsheet tables of the data loaded

  // Drop rule (tavrel_dlg_drop_rule.cpp): "掉落规则...", how the game folder's server reads a drop
  // table's numbers, kept per folder in the settings; with one the drop table shows a column 几率.
  void OnDropRule();  // menu 32795
  std::optional<DropRule> DropRuleInUse() const;
  // "哪里刷": the item in the detail (or the one selected in the item list) ranked where to get it
  // under the rule, in a tool window; without a rule a message says to choose one.
  void OnFarm();  // menu 32796
  // The same for a folder already chosen. A folder holding other files gets a question before
  // the site goes into it; a failure, its reason. True when the files were written.
  bool ExportSiteTo(const std::filesystem::path& folder);
  bool ExportTablesTo(const std::filesystem::path& folder);

  HICON m_hIcon;
  std::ostream* m_duplicateLines = nullptr;
  CListCtrl m_dropInfo;             // IDC_DROP_INFO
  std::optional<int32_t> m_shownDropId;  // the drop table m_dropInfo shows
  // Under a drop rule, the names of the item's sources as IDC_DROP_CHARACTER_LIST and
  // IDC_LUCKY_BAG_LIST list them (their entries say the chance too); empty otherwise.
  std::vector<std::string> m_shownDroppers;
  std::vector<std::string> m_shownBags;
  bool SelectedSourceName(const CListBox& list, const std::vector<std::string>& shown, std::string& name) const;
  CListBox m_characterList;         // IDC_CHARACTER_LIST
  CListBox m_dropIdList;            // IDC_DROP_ID_LIST
  CEdit m_characterSearchEdit;      // IDC_CHARACTER_SEARCH_EDIT
  CButton m_characterSearchButton;  // IDC_CHARACTER_SEARCH
  CEdit m_itemSearchEdit;           // IDC_ITEM_SEARCH_EDIT
  CButton m_itemSearchButton;       // IDC_ITEM_SEARCH
  CListBox m_itemList;              // IDC_ITEM_LIST
  CListBox m_dropCharacterList;     // IDC_DROP_CHARACTER_LIST
  CListBox m_luckyBagList;          // IDC_LUCKY_BAG_LIST
  CListCtrl m_basicInfo;            // IDC_BASIC_INFO
  EquipmentUpCalcDlg m_calculator;
  std::string m_basicInfoItem;  // the item whose detail IDC_BASIC_INFO shows; empty for none
  CComboBox m_typeFilter;       // IDC_TYPE_FILTER
  // The tool windows, at most one of each; they show records in this window while they stay open.
  std::unique_ptr<CItemSourcesDlg> m_itemSourcesDlg;
  std::unique_ptr<CDataCheckDlg> m_dataCheckDlg;
  std::unique_ptr<CFarmDlg> m_farmDlg;
  std::unique_ptr<CVersionDiffDlg> m_versionDiffDlg;

 private:
  std::filesystem::path m_gameFolder;  // empty: the current folder
};

}  // namespace tavrel
