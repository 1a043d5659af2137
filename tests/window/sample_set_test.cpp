// The window over the committed sample set: the load fills the lists, and a character's
// double-click shows what the headless main window shows for the same character.
#include <QGroupBox>
#include <filesystem>

#include "platform/message_box.h"
#include "support/fixture.h"
#include "window_fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

class SampleSetTest : public WindowTest {
 protected:
  SampleSetTest() { OpenMain(TAVREL_SAMPLE_DIR); }
};

TEST_F(SampleSetTest, load_and_character_double_click_show_what_the_objects_hold) {
  ChooseMenu(ID_LOAD_ALL);
  EXPECT_TRUE(closer_->SeenBoxes().empty());
  // The size checks are ASSERTs because front(), back() and row 0 below need filled lists.
  ASSERT_GT(Entries(IDC_CHARACTER_LIST).size(), 100);
  ASSERT_GT(Entries(IDC_DROP_ID_LIST).size(), 10);
  EXPECT_EQ(Text(Entries(IDC_CHARACTER_LIST).front()), Utf8(dlg_.m_characterList.GetText(0)));
  EXPECT_EQ(Text(Entries(IDC_DROP_ID_LIST).back()), dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCount() - 1));

  DoubleClick(IDC_CHARACTER_LIST, 0);
  ASSERT_GT(dlg_.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(static_cast<int>(Column(IDC_BASIC_INFO, 1).size()), dlg_.m_basicInfo.GetItemCount());
  for (int row = 0; row < dlg_.m_dropInfo.GetItemCount(); ++row) {
    // The dialog's own text passes through Utf8 to match the UTF-8 that Text returns.
    EXPECT_EQ(Text(Column(IDC_DROP_INFO, 0)[row]), Utf8(dlg_.m_dropInfo.GetItemText(row, 0)));
  }
  EXPECT_EQ(Text(Widget<QGroupBox>(IDC_STATUS_GROUP)->title()), Utf8(dlg_.GetDlgItemText(IDC_STATUS_GROUP)));
  EXPECT_NE(Text(Widget<QGroupBox>(IDC_STATUS_GROUP)->title()).find("player = "), std::string::npos);
}

}  // namespace
}  // namespace tavrel::test
