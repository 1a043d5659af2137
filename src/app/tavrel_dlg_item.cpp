// The item detail: an item's visible fields in list view 1014, the characters that drop it in
// list 1011 and the lucky bags that give it in list 1012; from list 1010 or a row of drop table 1002.
#include "app/control_filling.h"
#include "app/tavrel_dlg.h"
#include "views/item_detail.h"
#include "views/store_lookup.h"

void CTavrelDlg::OnDblclkItemList() {
  std::string name;
  if (!GetSelectedText(m_itemList, name)) return;
  ShowItemAndSources(name);
}

// A drop table's row names an item: it is shown as a double-click in the item list shows it.
void CTavrelDlg::OnDblclkDropInfo() {
  const int row = m_dropInfo.GetSelectionMark();
  if (row < 0) return;
  const std::string name = m_dropInfo.GetItemText(row, 0);
  if (!name.empty()) ShowItemAndSources(name);
}

void CTavrelDlg::ShowItemAndSources(const std::string& name) {
  m_dropCharacterList.ResetContent();
  m_luckyBagList.ResetContent();
  if (const ItemStruct* item = FindItem(name)) ShowItem(*item);
  // Who gives the item is looked up by the selected name, whether or not an item of that name
  // was read.
  const ItemSources sources = FindItemSources(name);
  ShowNames(m_dropCharacterList, sources.characters);
  ShowNames(m_luckyBagList, sources.luckyBags);
}

void CTavrelDlg::ShowItem(const ItemStruct& item) {
  ShowRows(m_basicInfo, ItemDetailRows(item));
  m_basicInfoItem = item.name;
}
