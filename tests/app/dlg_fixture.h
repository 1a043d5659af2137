#pragma once
// A headless main window over a store filled by hand, the way the load command fills it: list
// IDC_CHARACTER_LIST holds the characters in g_players order, IDC_DROP_ID_LIST the drop table ids
// ascending.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tavrel_dlg.h"
#include "store/records.h"
#include "support/message_recorder.h"

using namespace tavrel;

namespace tavrel::test {

// A key and its value in UTF-8; stored as GBK.
using FieldUtf8 = std::pair<std::string_view, std::string_view>;
// A row of a list view in UTF-8.
using RowUtf8 = std::vector<std::string_view>;

// The GBK rows of the UTF-8 rows, to compare with CListCtrl::Rows().
std::vector<std::vector<std::string>> GbkRows(std::initializer_list<RowUtf8> rows);
// The GBK entries of the UTF-8 texts, to compare with CListBox::Entries().
std::vector<std::string> GbkEntries(std::initializer_list<std::string_view> texts);

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A character named `nameUtf8` (header on `line`) with the fields, appended to g_players and
  // IDC_CHARACTER_LIST. Returns its position.
  int AddCharacter(std::string_view nameUtf8, int32_t line, std::initializer_list<FieldUtf8> fields = {});
  // A drop table with (name, probability) entries, filed in g_itemDropIds as the reader files
  // them (ASCII capitals lowered); IDC_DROP_ID_LIST is rebuilt in ascending order.
  void AddDropTable(int32_t id, int32_t line, std::initializer_list<std::pair<std::string_view, int32_t>> entries = {});
  // An item of g_items; g_itemsByName keeps the first of a name.
  void AddItem(std::string_view nameUtf8, std::initializer_list<FieldUtf8> fields = {});
  // A lucky bag of g_luckyBags, filed in g_luckyBagsByDrop under its drop id.
  void AddLuckyBag(std::string_view nameUtf8, int32_t dropId);

  // Selects the entry at `index` of `list` and runs `handler`, as a double-click does.
  void DoubleClick(CListBox& list, int index, void (CTavrelDlg::*handler)());

  std::string Status() { return dlg.GetDlgItemText(IDC_STATUS_GROUP); }

  MessageRecorder messages;
  CTavrelDlg dlg;
};

}  // namespace tavrel::test
