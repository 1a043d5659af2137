#pragma once
// Control objects of a dialog. Each holds its own content (entries, rows, selection, text), so the
// dialog's handlers run the same with or without a window. In the window program each object is
// bound to a widget, which shows the content and reports the user's changes back.
//
// All texts are GBK, like the store.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// After every other include: Windows' macros of the names declared here are set aside until
// the end of this header.
#include "platform/windows_macros_aside.h"

namespace tavrel {

constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;
constexpr int LVCFMT_LEFT = 0;
constexpr unsigned LVS_EX_GRIDLINES = 0x01;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd() = default;

  void SetWindowText(std::string_view text);
  std::string GetWindowText() const { return text_; }
  const std::string& WindowText() const { return text_; }
  // The text shown when the pointer rests on the window (empty: none).
  void SetToolTipText(std::string_view text);
  const std::string& ToolTipText() const { return toolTip_; }
  // A list's hint, shown in it while it is empty: what to do to fill it (empty: none).
  void SetCueText(std::string_view text);
  const std::string& CueText() const { return cue_; }

  int GetDlgCtrlID() const { return id_; }
  void SetDlgCtrlID(int id) { id_ = id; }

  // Asks for the keyboard's focus: the bound control takes it when the window shows what changed
  // (an edit box then selects its text, ready to be typed over).
  void SetFocus() {
    focusRequested_ = true;
    Touch();
  }
  // Whether the focus was asked for since the last call; the request is taken with the answer.
  bool TakeFocusRequest() { return std::exchange(focusRequested_, false); }

  // Grows with every change of the content; a bound widget refreshes when it has moved.
  uint64_t Revision() const { return revision_; }

 protected:
  void Touch() { ++revision_; }

 private:
  int id_ = 0;
  std::string text_;
  std::string toolTip_;
  std::string cue_;
  uint64_t revision_ = 0;
  bool focusRequested_ = false;
};

class CEdit : public CWnd {};
class CButton : public CWnd {};

// What a list box and a combo box share: entries in the order added, and one selection.
class CEntryList : public CWnd {
 public:
  int AddString(std::string_view text);  // appends; the list never sorts
  int GetCount() const { return static_cast<int>(entries_.size()); }
  int GetCurSel() const { return selection_; }
  int SetCurSel(int index);  // -1 clears the selection; -1 (LB_ERR, CB_ERR) for an index out of range
  const std::vector<std::string>& Entries() const { return entries_; }
  // A number the program keeps with an entry (0 until set): what the entry stands for.
  int SetItemData(int index, uintptr_t data);  // LB_ERR for an index out of range
  uintptr_t GetItemData(int index) const;      // 0 for an index out of range

 protected:
  void ClearEntries();
  bool HasEntry(int index) const { return index >= 0 && index < GetCount(); }
  const std::string& Entry(int index) const { return entries_[static_cast<size_t>(index)]; }
  void Reserve(size_t count) { entries_.reserve(count); }

 private:
  std::vector<std::string> entries_;
  std::vector<uintptr_t> data_;  // as long as entries_ once any entry has data, else empty
  int selection_ = -1;
};

class CListBox : public CEntryList {
 public:
  void ResetContent() { ClearEntries(); }
  int GetText(int index, std::string& text) const;  // length, or LB_ERR
  std::string GetText(int index) const;
  int FindStringExact(std::string_view text) const;  // first equal entry, or LB_ERR
  using CEntryList::Reserve;
};

class CComboBox : public CEntryList {
 public:
  void ResetContent();
  // An entry that is shown but cannot be chosen in the open list (a separator line). Entries
  // start enabled; the program can still select any entry itself.
  void EnableEntry(int index, bool enabled);
  bool IsEntryEnabled(int index) const;

 private:
  std::vector<int> disabled_;  // indexes, ascending
};

struct ListColumn {
  std::string heading;
  int format = LVCFMT_LEFT;
  int width = 0;  // pixels
};

class CListCtrl : public CWnd {
 public:
  int InsertColumn(int index, std::string_view heading, int format, int width);
  // Removes column `index` and its cell from every row; false when there is no such column.
  bool DeleteColumn(int index);
  int InsertItem(int row, std::string_view text);  // index of the new row; past the end appends
  bool SetItemText(int row, int column, std::string_view text);
  std::string GetItemText(int row, int column) const;
  bool DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(rows_.size()); }
  unsigned GetExtendedStyle() const { return extendedStyle_; }
  unsigned SetExtendedStyle(unsigned style);  // returns the previous style
  const std::vector<ListColumn>& Columns() const { return columns_; }
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  // The row the user last clicked or moved to (-1: none); new content clears it.
  int GetSelectionMark() const { return selectionMark_; }
  int SetSelectionMark(int row);  // returns the previous mark; -1 or a row out of range clears it
  // The rows selected, ascending: the window lets the user select several. New content clears them.
  const std::vector<int>& GetSelectedRows() const { return selectedRows_; }
  void SetSelectedRows(std::vector<int> rows);  // rows out of range are left out

 private:
  std::vector<ListColumn> columns_;
  std::vector<std::vector<std::string>> rows_;
  unsigned extendedStyle_ = 0;
  int selectionMark_ = -1;
  std::vector<int> selectedRows_;
};

}  // namespace tavrel

#include "platform/windows_macros_restore.h"
