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
  // Rows run from 0 to 2, so -1 and 3 name no row, and 2 is given twice. What is left must come
  // back sorted and without repeats, as {0, 2}.
  list.SetSelectedRows({2, -1, 0, 3, 2});
  EXPECT_EQ(list.GetSelectedRows(), (std::vector<int>{0, 2}));
  list.DeleteAllItems();
  EXPECT_TRUE(list.GetSelectedRows().empty());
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
  // The presenter is registered by its address and lives on the stack, so it has to be
  // unregistered before this test returns.
  SetClipboardPresenter(&presenter);
  CopyTextToClipboard("two");
  SetClipboardPresenter(nullptr);
  EXPECT_EQ(presenter.put, "two");
  // Still "one": text handed to a presenter is not kept as the last copied text too.
  EXPECT_EQ(LastCopiedText(), "one");
}

}  // namespace
