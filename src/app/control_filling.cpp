/*
 * Copies rows, names and chances into list controls, replacing what a control showed before. The
 * lists of character and item names also store a record position with an entry, which
 * SelectedRecord reads back, so a selection leads to its record without a search by text.
 * ShowDropChances adds a column to, or takes it from, a view whose rows are already filled.
 */
#include "app/control_filling.h"

#include "platform/text_codec.h"
#include "store/current_store.h"
#include "views/chance_text.h"
#include "views/store_lookup.h"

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

namespace {

// Entry data: the record's position plus one (0: none).
template <typename PositionOfName>
void ShowRecordNames(CListBox& list, const NameList& names, PositionOfName positionOf) {
  ShowNames(list, names);
  for (size_t entry = 0; entry < names.size(); ++entry) {
    // Entry numbers are taken to follow `names`, so the list must keep the order in which the
    // names were added.
    if (const std::optional<size_t> position = positionOf(names[entry])) {
      list.SetItemData(static_cast<int>(entry), *position + 1);
    }
  }
}

}  // namespace

void ShowCharacterNames(CListBox& list, const NameList& names) {
  ShowRecordNames(list, names, [](const std::string* name) { return CharacterPositionOf(CurrentStore(), name); });
}
void ShowItemNames(CListBox& list, const NameList& names) {
  ShowRecordNames(list, names, [](const std::string* name) { return ItemPositionOf(CurrentStore(), name); });
}

std::optional<size_t> SelectedRecord(const CListBox& list) {
  const uintptr_t data = list.GetItemData(list.GetCurSel());
  // Undoes the shift made when filling: record 0 is kept as 1, so data 5 means record 4.
  if (data == 0) return std::nullopt;
  return static_cast<size_t>(data - 1);
}

void ShowDropChances(CListCtrl& view, const DropTable* table, const std::optional<DropRule>& rule) {
  constexpr int kChanceColumn = 2;
  const bool shown = view.Columns().size() > static_cast<size_t>(kChanceColumn);
  if (!rule || table == nullptr) {
    if (shown) view.DeleteColumn(kChanceColumn);
    return;
  }
  if (!shown) view.InsertColumn(kChanceColumn, GbkText("几率"), LVCFMT_LEFT, 130);
  const std::vector<double> chances = EntryChances(*rule, *table);
  // Chances follow the table's entries, so rows and entries must be in the same order; the shorter
  // of the two ends the loop.
  for (int row = 0; row < view.GetItemCount() && static_cast<size_t>(row) < chances.size(); ++row) {
    view.SetItemText(row, kChanceColumn, ChanceText(chances[static_cast<size_t>(row)]));
  }
}

}  // namespace tavrel
