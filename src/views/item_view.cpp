// The item detail: an item's visible fields in list view 1014, the characters that drop it in
// list 1011 and the lucky bags that give it in list 1012.
#include <map>
#include <set>

#include "app/tavrel_dlg.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/item_catalogue.h"
#include "views/store_lookup.h"

namespace {

// For each of the ids in ascending order, the names `sources` files under it, in their order.
void AppendSources(CListBox& list, const std::set<int32_t>& dropIds,
                   const std::map<int32_t, std::set<std::string>>& sources) {
  for (int32_t id : dropIds) {
    auto names = sources.find(id);
    if (names == sources.end()) continue;
    for (const std::string& name : names->second) list.AddString(name);
  }
}

}  // namespace

void CTavrelDlg::OnDblclkItemList() {
  std::string name;
  if (!GetSelectedText(m_itemList, name)) return;
  m_dropCharacterList.ResetContent();
  m_luckyBagList.ResetContent();
  ShowItemDetail(name);

  // The drop tables file their item names with ASCII capitals lowered; so is the name here.
  auto dropIds = g_itemDropIds.find(LowerAsciiGbk(name));
  if (dropIds == g_itemDropIds.end()) return;
  AppendSources(m_dropCharacterList, dropIds->second, g_dropOwners);
  AppendSources(m_luckyBagList, dropIds->second, g_luckyBagsByDrop);
}

void CTavrelDlg::ShowItemDetail(const std::string& name) {
  auto item = g_itemsByName.find(name);
  if (item == g_itemsByName.end()) return;
  m_basicInfo.DeleteAllItems();
  for (const auto& [key, value] : item->second.fields) {
    if (IsHiddenItemField(key)) continue;
    const int row = m_basicInfo.InsertItem(m_basicInfo.GetItemCount(), ItemFieldLabel(key));
    m_basicInfo.SetItemText(row, 1, FormatItemValue(key, value));
  }
}
