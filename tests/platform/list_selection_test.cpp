// A list view's selected rows (the window lets the user select several) and the clipboard without
// a window.
#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "platform/controls.h"

using namespace tavrel;

namespace {

TEST(ListViewSelection, selected_rows_are_kept_ascending_within_the_rows_and_cleared_with_them) {
  CListCtrl list;
  list.InsertColumn(0, "a", LVCFMT_LEFT, 10);
  for (const char* row : {"x", "y", "z"}) list.InsertItem(list.GetItemCount(), row);
  // Three rows make 0 to 2 the valid range: -1 and 3 are dropped, the repeated 2 counts once, and
  // the rest is sorted to 0, 2.
  list.SetSelectedRows({2, -1, 0, 3, 2});
  EXPECT_EQ(list.GetSelectedRows(), (std::vector<int>{0, 2}));
  list.DeleteAllItems();
  EXPECT_TRUE(list.GetSelectedRows().empty());
}

TEST(ListViewColumns, a_column_deleted_takes_its_cell_from_every_row) {
  CListCtrl list;
  for (const char* heading : {"a", "b", "c"})
    list.InsertColumn(static_cast<int>(list.Columns().size()), heading, LVCFMT_LEFT, 10);
  list.InsertItem(0, "x");
  list.SetItemText(0, 1, "x1");
  list.SetItemText(0, 2, "x2");
  list.InsertItem(1, "y");  // a row whose later cells were never set
  EXPECT_TRUE(list.DeleteColumn(1));
  ASSERT_EQ(list.Columns().size(), 2u);
  EXPECT_EQ(list.Columns()[1].heading, "c");
  // The cell of old column 2 has moved down to index 1, together with its heading.
  EXPECT_EQ(list.GetItemText(0, 1), "x2");
  // Row 1 has no cell to remove there; deleting must cope with such a short row, and its missing
  // cells read as empty text.
  EXPECT_EQ(list.GetItemText(1, 1), "");
  // Two columns are left, so index 2 is now just past the end.
  EXPECT_FALSE(list.DeleteColumn(2));
  EXPECT_FALSE(list.DeleteColumn(-1));
}

class RecordingClipboard : public ClipboardPresenter {
 public:
  void PutText(const std::string& gbk) override { put = gbk; }
  std::string put;
};

TEST(Clipboard, headless_keeps_the_text_and_a_presenter_takes_it_instead) {
  CopyTextToClipboard("one");
  EXPECT_EQ(LastCopiedText(), "one");
  RecordingClipboard presenter;
  SetClipboardPresenter(&presenter);
  CopyTextToClipboard("two");
  // The presenter is a local object, so it is unregistered before it goes out of scope.
  SetClipboardPresenter(nullptr);
  EXPECT_EQ(presenter.put, "two");
  EXPECT_EQ(LastCopiedText(), "one");
}

}  // namespace
