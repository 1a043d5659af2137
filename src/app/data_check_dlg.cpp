/*
 * Shows findings as rows of a four-column list and passes the chosen one to the owner's callback.
 * OnInitDialog sets up the columns and hands the findings from the constructor to ShowFindings,
 * which can be called again later to replace them. Double-click and Enter both end in
 * OnDblclkFindingList, which uses the row number as an index into findings_, so rows and findings
 * must keep the same order.
 */
#include "app/data_check_dlg.h"

#include "check/finding_rows.h"
#include "platform/text_codec.h"
#include "resources/resources.h"

namespace tavrel {

CDataCheckDlg::CDataCheckDlg(std::vector<Finding> findings, ShowFindingFunction showFinding, CWnd* parent)
    : CDialog(DataCheckDialogTemplate(), parent),
      findings_(std::move(findings)),
      showFinding_(std::move(showFinding)) {}

CDataCheckDlg::~CDataCheckDlg() = default;

void CDataCheckDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_FINDING_LIST, m_findingList);
}

BOOL CDataCheckDlg::OnInitDialog() {
  // Comes first, as in MFC, where the base call runs the data exchange that ties m_findingList to
  // its control.
  CDialog::OnInitDialog();
  m_findingList.SetExtendedStyle(m_findingList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_findingList.InsertColumn(0, GbkText("类型"), LVCFMT_LEFT, 110);
  m_findingList.InsertColumn(1, GbkText("位置"), LVCFMT_LEFT, 150);
  m_findingList.InsertColumn(2, GbkText("对象"), LVCFMT_LEFT, 140);
  m_findingList.InsertColumn(3, GbkText("说明"), LVCFMT_LEFT, 220);
  // The by-value parameter takes the contents before ShowFindings moves them back into findings_,
  // so nothing is lost.
  ShowFindings(std::move(findings_));
  return TRUE;
}

BOOL CDataCheckDlg::PreTranslateMessage(MSG* message) {
  // Only Enter on the list is taken here; other messages go to the base class.
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == &m_findingList) {
    OnDblclkFindingList();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(message);
}

void CDataCheckDlg::ShowFindings(std::vector<Finding> findings) {
  findings_ = std::move(findings);
  // Reads findings_, since the parameter is already emptied by the move.
  SetDlgItemText(IDC_FINDING_COUNTS, FindingCountsCaption(findings_));
  m_findingList.DeleteAllItems();
  for (const FindingRow& row : FindingRows(findings_)) {
    const int index = m_findingList.InsertItem(m_findingList.GetItemCount(), row[0]);
    for (int column = 1; column < 4; ++column)
      m_findingList.SetItemText(index, column, row[static_cast<size_t>(column)]);
  }
}

const MessageMap& CDataCheckDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CDataCheckDlg::OnDblclkFindingList>(MessageKind::ControlNotification, IDC_FINDING_LIST,
                                                 Notification::DoubleClick),
  };
  return map;
}

void CDataCheckDlg::OnDblclkFindingList() {
  const int row = m_findingList.GetSelectionMark();
  // No marked row, a row beyond the present findings or an empty callback ends this without
  // effect.
  if (row < 0 || static_cast<size_t>(row) >= findings_.size() || !showFinding_) return;
  showFinding_(findings_[static_cast<size_t>(row)]);
}

}  // namespace tavrel
