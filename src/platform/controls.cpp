/*
 * Changes the content that the dialog controls hold and keeps selections and per-entry data in
 * step with it. Calls that alter entries, rows, columns or texts end in Touch(), which raises the
 * revision a bound widget compares; item data, the selection mark and the selected rows change
 * without it. Inserting clamps a position that is out of range, while reading at one gives LB_ERR,
 * zero or an empty text.
 */
#include "platform/controls.h"

#include <algorithm>

namespace tavrel {

void CWnd::SetWindowText(std::string_view text) {
  text_.assign(text);
  Touch();
}

void CWnd::SetToolTipText(std::string_view text) {
  toolTip_.assign(text);
  Touch();
}

void CWnd::SetCueText(std::string_view text) {
  cue_ = text;
  Touch();
}

int CEntryList::AddString(std::string_view text) {
  entries_.emplace_back(text);
  // Once any entry has data, the two vectors must stay equally long, because GetItemData checks
  // the index against the entries only.
  if (!data_.empty()) data_.push_back(0);
  Touch();
  return GetCount() - 1;
}

void CEntryList::ClearEntries() {
  entries_.clear();
  data_.clear();
  selection_ = -1;
  Touch();
}

int CEntryList::SetCurSel(int index) {
  if (index < -1 || index >= GetCount()) return LB_ERR;
  selection_ = index;
  Touch();
  // Clearing with -1 succeeds and still returns LB_ERR, so the result alone does not tell it from
  // a refused index.
  return index == -1 ? LB_ERR : index;
}

int CEntryList::SetItemData(int index, uintptr_t data) {
  if (!HasEntry(index)) return LB_ERR;
  // The first number set gives every entry a slot: with three entries, setting index 1 to 7 leaves
  // 0, 7, 0.
  if (data_.empty()) data_.resize(entries_.size(), 0);
  data_[static_cast<size_t>(index)] = data;
  return 0;
}

uintptr_t CEntryList::GetItemData(int index) const {
  return HasEntry(index) && !data_.empty() ? data_[static_cast<size_t>(index)] : 0;
}

int CListBox::GetText(int index, std::string& text) const {
  if (!HasEntry(index)) return LB_ERR;
  text = Entry(index);
  return static_cast<int>(text.size());
}

std::string CListBox::GetText(int index) const {
  std::string text;
  GetText(index, text);
  return text;
}

int CListBox::FindStringExact(std::string_view text) const {
  auto it = std::find(Entries().begin(), Entries().end(), text);
  return it == Entries().end() ? LB_ERR : static_cast<int>(it - Entries().begin());
}

void CComboBox::ResetContent() {
  // Disabled entries are kept by index, so a mark left here would disable whatever entry is added
  // at that index next.
  disabled_.clear();
  ClearEntries();
}

int CListCtrl::InsertColumn(int index, std::string_view heading, int format, int width) {
  index = std::clamp(index, 0, static_cast<int>(columns_.size()));
  columns_.insert(columns_.begin() + index, ListColumn{std::string(heading), format, width});
  Touch();
  return index;
}

bool CListCtrl::DeleteColumn(int index) {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return false;
  columns_.erase(columns_.begin() + index);
  for (std::vector<std::string>& cells : rows_) {
    // A row can have fewer cells than there are columns; such a row has nothing to remove.
    if (static_cast<size_t>(index) < cells.size()) cells.erase(cells.begin() + index);
  }
  Touch();
  return true;
}

int CListCtrl::InsertItem(int row, std::string_view text) {
  row = std::clamp(row, 0, GetItemCount());
  // At least one cell, so that the text has a place even before any column exists.
  std::vector<std::string> cells(std::max<size_t>(columns_.size(), 1));
  cells[0].assign(text);
  rows_.insert(rows_.begin() + row, std::move(cells));
  Touch();
  return row;
}

bool CListCtrl::SetItemText(int row, int column, std::string_view text) {
  if (row < 0 || row >= GetItemCount() || column < 0) return false;
  auto& cells = rows_[static_cast<size_t>(row)];
  // Writing column 3 of a one-cell row grows it to four cells, with columns 1 and 2 empty.
  if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)].assign(text);
  Touch();
  return true;
}

std::string CListCtrl::GetItemText(int row, int column) const {
  if (row < 0 || row >= GetItemCount() || column < 0) return std::string();
  const auto& cells = rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::string();
}

int CListCtrl::SetSelectionMark(int row) {
  const int previous = selectionMark_;
  selectionMark_ = row >= 0 && row < GetItemCount() ? row : -1;
  return previous;
}

void CListCtrl::SetSelectedRows(std::vector<int> rows) {
  std::erase_if(rows, [this](int row) { return row < 0 || row >= GetItemCount(); });
  // Sorting comes before unique, which drops only neighbouring equals. With five rows, 4, 1, 9, 4
  // becomes 1, 4.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  selectedRows_ = std::move(rows);
}

bool CListCtrl::DeleteAllItems() {
  rows_.clear();
  selectionMark_ = -1;
  selectedRows_.clear();
  Touch();
  return true;
}

unsigned CListCtrl::SetExtendedStyle(unsigned style) {
  unsigned previous = extendedStyle_;
  extendedStyle_ = style;
  Touch();
  return previous;
}

void CComboBox::EnableEntry(int index, bool enabled) {
  // Leaving when the state already matches keeps each index in the list at most once, and
  // guarantees that the find below meets the index it erases.
  if (index < 0 || index >= GetCount() || IsEntryEnabled(index) == enabled) return;
  if (enabled) disabled_.erase(std::find(disabled_.begin(), disabled_.end(), index));
  else disabled_.insert(std::upper_bound(disabled_.begin(), disabled_.end(), index), index);
  Touch();
}

bool CComboBox::IsEntryEnabled(int index) const {
  // The binary search relies on the ascending order that EnableEntry keeps by inserting at
  // upper_bound: disabling 3 in 1, 4 gives 1, 3, 4.
  return !std::binary_search(disabled_.begin(), disabled_.end(), index);
}

}  // namespace tavrel
