#include <gtest/gtest.h>

#include "app/tavrel_dlg.h"
#include "platform/text_codec.h"
#include "views/item_type_filter.h"
#include "views/lookup_messages.h"

using namespace tavrel;

namespace {

TEST(MainDialog, start_up_filter_list_holds_every_choice_with_the_first_selected) {
  CTavrelDlg dlg;
  dlg.CreateHeadless();
  EXPECT_EQ(dlg.m_typeFilter.Entries(), ItemTypeFilterChoices());
  EXPECT_EQ(dlg.m_typeFilter.GetCurSel(), 0);
}

// tavrel-cli prints the status line of a window that has shown no character as this text.
TEST(MainDialog, start_up_status_line_is_the_idle_status_text) {
  CTavrelDlg dlg;
  dlg.CreateHeadless();
  EXPECT_EQ(dlg.GetDlgItemText(IDC_STATUS_GROUP), tavrel::GbkText(kIdleStatusText));
}

}  // namespace
