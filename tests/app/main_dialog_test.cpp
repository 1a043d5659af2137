#include <gtest/gtest.h>

#include "app/tavrel_dlg.h"
#include "views/item_type_filter.h"

namespace {

TEST(MainDialog, StartUpFilterListHoldsEveryChoiceWithTheFirstSelected) {
  CTavrelDlg dlg;
  dlg.CreateHeadless();
  EXPECT_EQ(dlg.m_typeFilter.Entries(), ItemTypeFilterChoices());
  EXPECT_EQ(dlg.m_typeFilter.GetCurSel(), 0);
}

}  // namespace
