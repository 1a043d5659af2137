#pragma once
// "数据检查": the data check's findings in a list (template 141) under their counts, all of them or
// one kind, in a tool window; a double-click (or Enter) on a finding asks the owner to show what
// it is about.
#include <functional>
#include <vector>

#include "check/data_check.h"
#include "platform/controls.h"
#include "platform/dialog.h"

namespace tavrel {

class CDataCheckDlg : public CDialog {
 public:
  using ShowFindingFunction = std::function<void(const Finding& finding)>;

  CDataCheckDlg(std::vector<Finding> findings, ShowFindingFunction showFinding, CWnd* parent = nullptr);
  ~CDataCheckDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL PreTranslateMessage(MSG* message) override;
  const MessageMap& GetMessageMap() const override;

  void OnDblclkFindingList();  // IDC_FINDING_LIST; Enter on the list does the same
  void OnSelchangeFindingKind();  // IDC_FINDING_KIND: the list shows the kind chosen

  // Lists `findings` instead (the window stays open).
  void ShowFindings(std::vector<Finding> findings);

  CListCtrl m_findingList;  // IDC_FINDING_LIST
  CComboBox m_kindFilter;   // IDC_FINDING_KIND

 private:
  void ShowRows();

  std::vector<Finding> findings_;
  std::vector<int> kindOfEntry_;       // the kind of each entry of m_kindFilter; -1: every kind
  std::vector<size_t> shownFindings_;  // the finding of each row of the list
  ShowFindingFunction showFinding_;
};

}  // namespace tavrel
