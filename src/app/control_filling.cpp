#include "app/control_filling.h"

namespace tavrel {

void ShowRows(CListCtrl& view, const DetailRows& rows) {
  view.DeleteAllItems();
  for (const auto& [key, value] : rows) {
    const int row = view.InsertItem(view.GetItemCount(), key);
    view.SetItemText(row, 1, value);
  }
}

void ShowNames(CListBox& list, const NameList& names) {
  list.ResetContent();
  list.Reserve(names.size());
  for (const std::string* name : names) list.AddString(*name);
}

void ShowNames(CListBox& list, const std::vector<std::string>& texts) {
  list.ResetContent();
  list.Reserve(texts.size());
  for (const std::string& text : texts) list.AddString(text);
}

}  // namespace tavrel
