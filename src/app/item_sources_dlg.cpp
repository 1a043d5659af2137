#include "app/item_sources_dlg.h"

#include "platform/text_codec.h"
#include "resources/resources.h"
#include "store/current_store.h"
#include "store/text_helpers.h"
#include "views/chance_text.h"
#include "views/drop_chances.h"
#include "views/source_trace.h"
#include "views/source_tree.h"

namespace tavrel {

CItemSourcesDlg::CItemSourcesDlg(std::string item, ShowCharacterFunction showCharacter, CWnd* parent,
                                 DropRuleFunction dropRule)
    : CDialog(ItemSourcesDialogTemplate(), parent),
      item_(std::move(item)),
      showCharacter_(std::move(showCharacter)),
      dropRule_(std::move(dropRule)) {}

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

// The tree is built as the user opens its branches: the item's own sources first, a bag's when
// it is opened. However many sources lie below, the window opens at once.
void CItemSourcesDlg::ShowSources(const std::string& item) {
  item_ = item;
  m_sourceTree.DeleteAllItems();
  nodes_.clear();
  chances_.clear();
  const std::optional<DropRule> rule = dropRule_ ? dropRule_() : std::nullopt;
  ruled_ = rule.has_value();
  if (rule) {
    for (const FarmSource& source : DropChances(CurrentStore(), *rule).Farm(item_).sources) {
      chances_.emplace(source.dropId, source.chance);
    }
  }
  const SourceNodes direct = TraceDirectSources(CurrentStore(), item_);
  SetDlgItemText(IDC_SOURCE_CAPTION, SourcesCaption(CurrentStore(), item_));
  InsertSources(TVI_ROOT, direct, 0);
}

std::vector<std::string> CItemSourcesDlg::PathTo(size_t data) const {
  // Each node knows only the one above it, so a branch opened however deep holds no copy of its path.
  std::vector<std::string> path;
  for (size_t node = data; node != 0; node = nodes_[node - 1].above)
    path.push_back(LowerAsciiGbk(nodes_[node - 1].name));
  path.push_back(LowerAsciiGbk(item_));
  return path;
}

void CItemSourcesDlg::InsertSources(HTREEITEM parent, const SourceNodes& sources, size_t above) {
  size_t bag = 0;  // the lines list the characters, then the bags in the answer's order
  size_t character = 0;
  for (const SourceLine& line : SourceTreeLines(sources)) {
    std::string text = line.text;
    if (ruled_) {
      // Under a rule: the item's chance per kill (per opening) of this source, through its bags.
      const int32_t id = line.bag ? sources.inBags[bag].dropId : sources.droppedBy[character].dropId;
      auto chance = chances_.find(id);
      text += GbkText("  得到") + item_ + " " + ChanceText(chance == chances_.end() ? 0.0 : chance->second);
    }
    if (!line.bag) ++character;
    const HTREEITEM node = m_sourceTree.InsertItem(text, parent);
    nodes_.push_back({line.bag, line.name, above, false});
    m_sourceTree.SetItemData(node, nodes_.size());
    // A bag can be opened unless it is one of those above it (it would open into itself).
    if (line.bag && !sources.inBags[bag++].cycle) m_sourceTree.SetHasChildren(node, true);
  }
  if (parent != TVI_ROOT) m_sourceTree.Expand(parent, TVE_EXPAND);
}

void CItemSourcesDlg::OnItemExpandingSourceTree() {
  const HTREEITEM node = m_sourceTree.ExpandingItem();
  const uintptr_t data = m_sourceTree.GetItemData(node);
  if (data == 0 || data > nodes_.size()) return;
  if (!nodes_[data - 1].bag || nodes_[data - 1].filled) return;
  nodes_[data - 1].filled = true;
  const std::string bag = nodes_[data - 1].name;
  const SourceNodes below = TraceDirectSources(CurrentStore(), bag, PathTo(nodes_[data - 1].above));
  if (below.droppedBy.empty() && below.inBags.empty()) m_sourceTree.SetHasChildren(node, false);
  InsertSources(node, below, data);
}

const MessageMap& CItemSourcesDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CItemSourcesDlg::OnDblclkSourceTree>(MessageKind::ControlNotification, IDC_SOURCE_TREE,
                                                  Notification::DoubleClick),
      Route<&CItemSourcesDlg::OnItemExpandingSourceTree>(MessageKind::ControlNotification, IDC_SOURCE_TREE,
                                                         Notification::ItemExpanding),
  };
  return map;
}

void CItemSourcesDlg::OnDblclkSourceTree() {
  const uintptr_t data = m_sourceTree.GetItemData(m_sourceTree.GetSelectedItem());
  // Bags are passed over here; only a character's name goes to the owner.
  if (data == 0 || data > nodes_.size() || nodes_[data - 1].bag || !showCharacter_) return;
  showCharacter_(nodes_[data - 1].name);
}

}  // namespace tavrel
