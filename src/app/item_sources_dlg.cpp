#include "app/item_sources_dlg.h"

#include "resources/resources.h"
#include "views/source_trace.h"
#include "views/source_tree.h"

namespace tavrel {

CItemSourcesDlg::CItemSourcesDlg(std::string item, ShowCharacterFunction showCharacter, CWnd* parent)
    : CDialog(ItemSourcesDialogTemplate(), parent), item_(std::move(item)), showCharacter_(std::move(showCharacter)) {}

CItemSourcesDlg::~CItemSourcesDlg() = default;

void CItemSourcesDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_SOURCE_TREE, m_sourceTree);
}

BOOL CItemSourcesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowSources(item_);
  return TRUE;
}

BOOL CItemSourcesDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == &m_sourceTree) {
    OnDblclkSourceTree();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(message);
}

void CItemSourcesDlg::ShowSources(const std::string& item) {
  item_ = item;
  m_sourceTree.DeleteAllItems();
  characters_.clear();
  const SourcesAnswer answer = TraceItemSources(item_);
  SetDlgItemText(IDC_SOURCE_CAPTION, SourceTreeCaption(item_, answer.sources));
  // The last node seen at each depth is the parent of the next one a level deeper.
  std::vector<HTREEITEM> parents;
  for (const SourceLine& line : SourceTreeLines(answer.sources)) {
    const auto depth = static_cast<size_t>(line.depth);
    const HTREEITEM node = m_sourceTree.InsertItem(line.text, depth == 0 ? TVI_ROOT : parents[depth - 1]);
    parents.resize(depth);
    parents.push_back(node);
    if (line.bag) continue;
    characters_.push_back(line.name);
    m_sourceTree.SetItemData(node, characters_.size());
  }
  for (size_t handle = 1; handle <= m_sourceTree.GetCount(); ++handle) {
    m_sourceTree.Expand(static_cast<HTREEITEM>(handle), TVE_EXPAND);
  }
}

const MessageMap& CItemSourcesDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CItemSourcesDlg::OnDblclkSourceTree>(MessageKind::ControlNotification, IDC_SOURCE_TREE,
                                                  Notification::DoubleClick),
  };
  return map;
}

void CItemSourcesDlg::OnDblclkSourceTree() {
  const uintptr_t data = m_sourceTree.GetItemData(m_sourceTree.GetSelectedItem());
  if (data == 0 || data > characters_.size() || !showCharacter_) return;
  showCharacter_(characters_[data - 1]);
}

}  // namespace tavrel
