// The item search and the item-type filter: both fill list 1010 from g_items.
#include <vector>

#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"
#include "views/item_type_filter.h"
#include "views/prefetch.h"
#include "views/store_lookup.h"

namespace {

void ReplaceEntries(CListBox& list, const std::vector<const std::string*>& names) {
  list.ResetContent();
  list.Reserve(names.size());
  for (const std::string* name : names) list.AddString(*name);
}

// The value of each item's first `type` field, null for an item without one, in g_items order.
std::vector<const std::string*> FirstTypeValues() {
  std::vector<const std::string*> types;
  types.reserve(g_items.size());
  for (const ItemStruct& item : g_items) types.push_back(FindFirstField(item, "type"));
  return types;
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

  // The values are tested with the ones a few items ahead already being fetched: each is a
  // separate allocation, and waiting for them one by one is what would make the filter slow.
  const std::vector<const std::string*> types = FirstTypeValues();
  constexpr size_t kAhead = 8;
  std::vector<const std::string*> matching;
  for (size_t i = 0; i < types.size(); ++i) {
    if (i + kAhead < types.size() && types[i + kAhead] != nullptr) PrefetchForRead(types[i + kAhead]->data());
    if (types[i] != nullptr && MatchesItemTypeFilter(choice, *types[i])) matching.push_back(&g_items[i].name);
  }
  ReplaceEntries(m_itemList, matching);
}
