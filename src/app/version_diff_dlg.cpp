/*
 * Shows changelog lines in a two-column list that a filter narrows. ShowLines rebuilds the list
 * and shown_ together, so row r of the list stands for shown_[r], a pair of indices into groups_.
 * Double-click and copy go back through shown_ to the changelog lines, so whoever replaces groups_
 * must run ShowLines afterwards. Both ways of closing drop the data before the base class takes
 * over.
 */
#include "app/version_diff_dlg.h"

#include "platform/clipboard.h"
#include "platform/heap.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "store/text_helpers.h"
#include "views/name_matcher.h"

namespace tavrel {

CVersionDiffDlg::CVersionDiffDlg(std::string captionGbk, std::vector<ChangelogGroup> groups, StoreData oldVersion,
                                 std::filesystem::path oldFolder, ShowLineFunction showLine, CWnd* parent)
    : CDialog(VersionDiffDialogTemplate(), parent),
      caption_(std::move(captionGbk)),
      groups_(std::move(groups)),
      oldVersion_(std::move(oldVersion)),
      oldFolder_(std::move(oldFolder)),
      showLine_(std::move(showLine)) {}

CVersionDiffDlg::~CVersionDiffDlg() = default;

void CVersionDiffDlg::ShowChanges(std::string captionGbk, std::vector<ChangelogGroup> groups) {
  caption_ = std::move(captionGbk);
  groups_ = std::move(groups);
  // Needed after each change of groups_: until it runs, shown_ still holds indices into the former
  // groups. It reads the filter field, so the controls must exist by now.
  ShowLines();
}

void CVersionDiffDlg::LetOldVersionGo() {
  oldVersion_ = StoreData{};  // a new value: the containers' memory goes with the old one
  groups_ = {};
  // Emptied along with groups_, since OnDblclkDiffList checks a row only against shown_ before it
  // indexes groups_.
  shown_ = {};
  m_diffList.DeleteAllItems();
  // Last, so that the older data has been freed by the time it runs.
  ReturnFreedMemory();
}

void CVersionDiffDlg::OnOK() {
  // Before the base class closes the dialog, because it still uses the list control.
  LetOldVersionGo();
  CDialog::OnOK();
}

void CVersionDiffDlg::OnCancel() {
  LetOldVersionGo();
  CDialog::OnCancel();
}

void CVersionDiffDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_DIFF_FILTER_EDIT, m_filterEdit);
  DDX_Control(exchange, IDC_DIFF_LIST, m_diffList);
}

BOOL CVersionDiffDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_diffList.SetExtendedStyle(m_diffList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_diffList.InsertColumn(0, GbkText("分类"), LVCFMT_LEFT, 90);
  m_diffList.InsertColumn(1, GbkText("变化"), LVCFMT_LEFT, 520);
  // The columns must be there first: ShowLines writes the text of column 1.
  ShowLines();
  return TRUE;
}

// Catches Enter before dialog handling can take it for the default button, which would close the
// window. TRUE marks the key as handled; Enter in other controls goes on to the base class.
BOOL CVersionDiffDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd != nullptr) {
    const int focused = message->hwnd->GetDlgCtrlID();
    if (focused == IDC_DIFF_FILTER_EDIT) {
      OnFilter();
      return TRUE;
    }
    if (focused == IDC_DIFF_LIST) {
      OnDblclkDiffList();
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(message);
}

const MessageMap& CVersionDiffDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CVersionDiffDlg::OnFilter>(MessageKind::ControlNotification, IDC_DIFF_FILTER, Notification::Clicked),
      Route<&CVersionDiffDlg::OnDblclkDiffList>(MessageKind::ControlNotification, IDC_DIFF_LIST,
                                                Notification::DoubleClick),
      Route<&CVersionDiffDlg::OnCopy>(MessageKind::ControlNotification, IDC_DIFF_COPY, Notification::Clicked),
  };
  return map;
}

// The lines whose text or group heading the filter finds, as every search of the program finds a
// name (any part, traditional characters, pinyin, initials; ASCII letters in any case); the
// caption then says how many of the changes are shown.
void CVersionDiffDlg::ShowLines() {
  const NameMatcher filter(m_filterEdit.WindowText(), AsciiCase::Ignore);
  m_diffList.DeleteAllItems();
  shown_.clear();
  size_t changes = 0;
  for (size_t g = 0; g < groups_.size(); ++g) {
    const ChangelogGroup& group = groups_[g];
    changes += group.lines.size();
    // A matching heading brings in its whole group, whatever the single lines say.
    const bool headingMatches = filter.Matches(group.heading);
    for (size_t l = 0; l < group.lines.size(); ++l) {
      if (!headingMatches && !filter.Matches(group.lines[l].text)) continue;
      // Inserting at the item count appends, which keeps the row number equal to the index that
      // shown_ gets below.
      const int row = m_diffList.InsertItem(m_diffList.GetItemCount(), group.heading);
      m_diffList.SetItemText(row, 1, group.lines[l].text);
      shown_.push_back({g, l});
    }
  }
  std::string caption = caption_;
  if (!filter.Empty()) {
    caption += GbkText("，筛选出 ") + std::to_string(shown_.size()) + GbkText(" 处");
    // The total appears only when the filter hid something: 3 of 12 lines give "筛选出 3 处（共 12 处）",
    // all 12 give just "筛选出 12 处".
    if (shown_.size() != changes) caption += GbkText("（共 ") + std::to_string(changes) + GbkText(" 处）");
  }
  SetDlgItemText(IDC_DIFF_CAPTION, caption);
}

void CVersionDiffDlg::OnFilter() { ShowLines(); }

void CVersionDiffDlg::OnDblclkDiffList() {
  const int row = m_diffList.GetSelectionMark();
  // A negative mark means no row, and calling an empty std::function would throw.
  if (row < 0 || static_cast<size_t>(row) >= shown_.size() || !showLine_) return;
  const ShownLine& shown = shown_[static_cast<size_t>(row)];
  // Both arguments are references into this dialog, good only until ShowChanges or closing
  // replaces the data.
  showLine_(groups_[shown.group].lines[shown.line], oldVersion_);
}

void CVersionDiffDlg::OnCopy() {
  std::vector<int> rows = m_diffList.GetSelectedRows();
  // With no selected rows the marked row is taken; without a mark either, every row shown is
  // copied.
  if (rows.empty() && m_diffList.GetSelectionMark() >= 0) rows.push_back(m_diffList.GetSelectionMark());
  if (rows.empty()) {
    for (int row = 0; row < m_diffList.GetItemCount(); ++row) rows.push_back(row);
  }
  // The chosen lines under their groups' headings, as the changelog has them.
  std::vector<ChangelogGroup> chosen;
  // One entry per group, even for groups with no chosen line, so that shown.group indexes chosen
  // and groups_ alike.
  for (const ChangelogGroup& group : groups_) chosen.push_back({group.heading, {}});
  for (int row : rows) {
    if (static_cast<size_t>(row) >= shown_.size()) continue;
    const ShownLine& shown = shown_[static_cast<size_t>(row)];
    chosen[shown.group].lines.push_back(groups_[shown.group].lines[shown.line]);
  }
  const std::string text = ChangelogText(chosen);
  if (!text.empty()) CopyTextToClipboard(text);
}

}  // namespace tavrel
