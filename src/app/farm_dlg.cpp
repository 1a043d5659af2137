/*
 * Lists the sources of one item with their chances, tries and places. ShowFarm does all the
 * filling, for the first item from OnInitDialog and for later ones while the window stays open,
 * and works the answer out anew from the current store each time. sources_ keeps that answer in
 * row order and OnDblclkFarmList uses the row number as its index, so the list and sources_ have
 * to be refilled together.
 */
#include "app/farm_dlg.h"

#include "platform/text_codec.h"
#include "resources/resources.h"
#include "store/current_store.h"
#include "views/chance_lines.h"
#include "views/chance_text.h"
#include "views/character_places.h"
#include "views/store_lookup.h"

namespace tavrel {

CFarmDlg::CFarmDlg(std::string item, DropRule rule, ShowSourceFunction showSource, CWnd* parent)
    : CDialog(FarmDialogTemplate(), parent), item_(std::move(item)), rule_(rule), showSource_(std::move(showSource)) {}

CFarmDlg::~CFarmDlg() = default;

void CFarmDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_FARM_LIST, m_farmList);
}

BOOL CFarmDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_farmList.SetExtendedStyle(m_farmList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_farmList.InsertColumn(0, GbkText("来源"), LVCFMT_LEFT, 150);
  m_farmList.InsertColumn(1, GbkText("几率"), LVCFMT_LEFT, 130);
  m_farmList.InsertColumn(2, GbkText("90% 次数"), LVCFMT_LEFT, 70);
  m_farmList.InsertColumn(3, GbkText("经由福袋"), LVCFMT_LEFT, 130);
  m_farmList.InsertColumn(4, GbkText("出现地点"), LVCFMT_LEFT, 160);
  ShowFarm(item_, rule_);
  return TRUE;
}

BOOL CFarmDlg::PreTranslateMessage(MSG* message) {
  // Enter on the list acts as a double-click and is used up here; other keys, and Enter elsewhere,
  // go to the base class.
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && message->hwnd == &m_farmList) {
    OnDblclkFarmList();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(message);
}

void CFarmDlg::ShowFarm(const std::string& item, const DropRule& rule) {
  // OnInitDialog passes the members themselves, so this can be a self-assignment, which
  // std::string allows.
  item_ = item;
  rule_ = rule;
  const StoreData& store = CurrentStore();
  const FarmAnswer farm = DropChances(store, rule).Farm(item);
  sources_ = farm.sources;
  SetDlgItemText(IDC_FARM_CAPTION, FarmCaption(item, rule, farm));
  m_farmList.DeleteAllItems();
  // No source is skipped and each row is appended at the end, which keeps row numbers equal to
  // indexes in sources_. Sorting or filtering the list would need a mapping between the two.
  for (const FarmSource& source : sources_) {
    const int row = m_farmList.InsertItem(m_farmList.GetItemCount(), GbkText(source.bag ? "福袋 " : "角色 ") + source.source);
    m_farmList.SetItemText(row, 1, ChanceText(source.chance));
    const std::optional<uint64_t> tries = TriesFor(source.chance, 0.9);
    // When TriesFor gives no number the cell stays blank.
    m_farmList.SetItemText(row, 2, tries ? std::to_string(*tries) : std::string());
    m_farmList.SetItemText(row, 3, ViaText(source.via));
    std::string places;
    // Only characters are looked up; a bag, or a name the store has no character for, leaves the
    // places empty.
    if (const PlayerStruct* character = source.bag ? nullptr : FindFirstCharacter(store, source.source)) {
      for (const PlaceRow& place : CharacterPlaces(store, *character)) {
        if (!places.empty()) places += ", ";
        places += std::to_string(place.map) + " " + place.name;
      }
    }
    m_farmList.SetItemText(row, 4, places);
  }
}

const MessageMap& CFarmDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CFarmDlg::OnDblclkFarmList>(MessageKind::ControlNotification, IDC_FARM_LIST, Notification::DoubleClick),
  };
  return map;
}

void CFarmDlg::OnDblclkFarmList() {
  const int row = m_farmList.GetSelectionMark();
  if (row < 0 || static_cast<size_t>(row) >= sources_.size() || !showSource_) return;
  // The flag goes along because the name alone does not say whether it is a bag or a character.
  // The name is a reference into sources_, which ShowFarm replaces.
  showSource_(sources_[static_cast<size_t>(row)].bag, sources_[static_cast<size_t>(row)].source);
}

}  // namespace tavrel
