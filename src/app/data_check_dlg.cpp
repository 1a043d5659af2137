/*
 * Lists findings in four columns, with a combo box that narrows them to one kind. ShowFindings
 * takes in a new set, rebuilds the combo box's entries and hands over to ShowRows, which refills
 * the list from the stored findings and the entry chosen. Two index vectors tie the controls to
 * the data: kindOfEntry_ runs parallel to the combo box and shownFindings_ to the list's rows, so
 * each has to be rebuilt together with its control.
 */
#include "app/data_check_dlg.h"

#include <algorithm>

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
  DDX_Control(exchange, IDC_FINDING_KIND, m_kindFilter);
}

BOOL CDataCheckDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_findingList.SetExtendedStyle(m_findingList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_findingList.InsertColumn(0, GbkText("类型"), LVCFMT_LEFT, 110);
  m_findingList.InsertColumn(1, GbkText("位置"), LVCFMT_LEFT, 150);
  m_findingList.InsertColumn(2, GbkText("对象"), LVCFMT_LEFT, 140);
  m_findingList.InsertColumn(3, GbkText("说明"), LVCFMT_LEFT, 220);
  // The constructor only stored the findings; they are listed here, once the columns exist.
  // ShowFindings takes them by value and moves them back into findings_ before it reads the
  // member.
  ShowFindings(std::move(findings_));
  return TRUE;
}

BOOL CDataCheckDlg::PreTranslateMessage(MSG* message) {
  // Only Enter on the list itself is taken; with the focus elsewhere it goes on to the base class.
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == &m_findingList) {
    OnDblclkFindingList();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(message);
}

// The findings anew (the check run again): the kind chosen stays chosen while there are findings
// of it.
void CDataCheckDlg::ShowFindings(std::vector<Finding> findings) {
  findings_ = std::move(findings);
  SetDlgItemText(IDC_FINDING_COUNTS, FindingCountsCaption(findings_));
  // The choice is turned into a kind before the entries are cleared, because positions shift when
  // a kind gains its first finding or loses its last. On the first call kindOfEntry_ is still
  // empty, which gives -1.
  const int chosen = m_kindFilter.GetCurSel();
  const int chosenKind =
      chosen >= 0 && static_cast<size_t>(chosen) < kindOfEntry_.size() ? kindOfEntry_[static_cast<size_t>(chosen)] : -1;
  m_kindFilter.ResetContent();
  kindOfEntry_.clear();
  m_kindFilter.AddString(GbkText("全部类型（") + std::to_string(findings_.size()) + GbkText("）"));
  kindOfEntry_.push_back(-1);
  const auto counts = CountFindings(findings_);
  for (size_t kind = 0; kind < counts.size(); ++kind) {
    // Kinds without findings get no entry, so entry and kind numbers differ: counts of 2, 0, 5
    // make kindOfEntry_ {-1, 0, 2}.
    if (counts[kind] == 0) continue;
    m_kindFilter.AddString(FindingKindLabel(static_cast<FindingKind>(kind)) + GbkText("（") +
                           std::to_string(counts[kind]) + GbkText("）"));
    kindOfEntry_.push_back(static_cast<int>(kind));
  }
  // -1 is found at entry 0, and a kind that has no findings any more falls back to it.
  const auto entry = std::find(kindOfEntry_.begin(), kindOfEntry_.end(), chosenKind);
  m_kindFilter.SetCurSel(entry == kindOfEntry_.end() ? 0 : static_cast<int>(entry - kindOfEntry_.begin()));
  ShowRows();
}

void CDataCheckDlg::ShowRows() {
  const int chosen = m_kindFilter.GetCurSel();
  const int kind = chosen > 0 ? kindOfEntry_[static_cast<size_t>(chosen)] : -1;
  // Rows are made for all findings, filtered or not, so that i indexes both vectors.
  const std::vector<FindingRow> rows = FindingRows(findings_);
  m_findingList.DeleteAllItems();
  shownFindings_.clear();
  for (size_t i = 0; i < findings_.size(); ++i) {
    if (kind >= 0 && static_cast<int>(findings_[i].kind) != kind) continue;
    const int index = m_findingList.InsertItem(m_findingList.GetItemCount(), rows[i][0]);
    for (int column = 1; column < 4; ++column)
      m_findingList.SetItemText(index, column, rows[i][static_cast<size_t>(column)]);
    // With findings of kinds 0, 2, 0 and kind 0 chosen, shownFindings_ becomes {0, 2}: row 1
    // stands for finding 2.
    shownFindings_.push_back(i);
  }
}

void CDataCheckDlg::OnSelchangeFindingKind() { ShowRows(); }

const MessageMap& CDataCheckDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CDataCheckDlg::OnDblclkFindingList>(MessageKind::ControlNotification, IDC_FINDING_LIST,
                                                 Notification::DoubleClick),
      Route<&CDataCheckDlg::OnSelchangeFindingKind>(MessageKind::ControlNotification, IDC_FINDING_KIND,
                                                    Notification::SelectionChange),
  };
  return map;
}

void CDataCheckDlg::OnDblclkFindingList() {
  const int row = m_findingList.GetSelectionMark();
  if (row < 0 || static_cast<size_t>(row) >= shownFindings_.size() || !showFinding_) return;
  // The owner gets a reference into findings_, good only until ShowFindings replaces the vector.
  showFinding_(findings_[shownFindings_[static_cast<size_t>(row)]]);
}

}  // namespace tavrel
