// The item detail: an item's visible fields in list view 1014, the characters that drop it in
// list 1011 and the lucky bags that give it in list 1012.
#include "app/control_filling.h"
#include "app/tavrel_dlg.h"
#include "views/item_detail.h"
#include "views/store_lookup.h"

void CTavrelDlg::OnDblclkItemList() {
  std::string name;
  if (!GetSelectedText(m_itemList, name)) return;
  m_dropCharacterList.ResetContent();
  m_luckyBagList.ResetContent();
  if (const ItemStruct* item = FindItem(name)) ShowItem(*item);
  // Who gives the item is looked up by the selected name, whether or not an item of that name
  // was read.
  const ItemSources sources = FindItemSources(name);
  ShowNames(m_dropCharacterList, sources.characters);
  ShowNames(m_luckyBagList, sources.luckyBags);
}

void CTavrelDlg::ShowItem(const ItemStruct& item) { ShowRows(m_basicInfo, ItemDetailRows(item)); }
