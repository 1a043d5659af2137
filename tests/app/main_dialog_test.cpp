#include <gtest/gtest.h>

#include "app/tavrel_dlg.h"
#include "views/item_type_filter.h"

namespace {

TEST(MainDialog, start_up_filter_list_holds_every_choice_with_the_first_selected) {
  CTavrelDlg dlg;
  dlg.CreateHeadless();
  EXPECT_EQ(dlg.m_typeFilter.Entries(), ItemTypeFilterChoices());
  EXPECT_EQ(dlg.m_typeFilter.GetCurSel(), 0);
}

}  // namespace
