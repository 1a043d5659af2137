// The item search and the item-type filter: both fill list 1010 from g_items.
#include <vector>

#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"
#include "views/item_type_filter.h"
#include "views/store_lookup.h"

namespace {

void ReplaceEntries(CListBox& list, const std::vector<const std::string*>& names) {
  list.ResetContent();
  list.Reserve(names.size());
  for (const std::string* name : names) list.AddString(*name);
}

}  // namespace

void CTavrelDlg::OnSearchItem() {
  const std::string fragment = LowerAsciiGbk(TrimSearchText(m_itemSearchEdit.WindowText()));
  if (fragment.empty()) return;

  std::vector<const std::string*> found;
  for (const ItemStruct& item : g_items) {
    if (ContainsWholeCharactersIgnoringAsciiCase(item.name, fragment)) found.push_back(&item.name);
  }
  if (found.empty()) {
    ShowMessageBox(tavrel::GbkText("未能搜索到相关的物品信息！"));
    return;
  }
  ReplaceEntries(m_itemList, found);
}

void CTavrelDlg::OnFilterItems() {
  const int choice = m_typeFilter.GetCurSel();
  if (choice < 0) return;

  std::vector<const std::string*> matching;
  for (const ItemStruct& item : g_items) {
    const std::string* type = FindFirstField(item, "type");
    if (type != nullptr && MatchesItemTypeFilter(choice, *type)) matching.push_back(&item.name);
  }
  ReplaceEntries(m_itemList, matching);
}
