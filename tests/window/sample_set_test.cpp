// The window over the committed sample set: the load fills the lists, and a character's
// double-click shows what the headless main window shows for the same character.
#include <QGroupBox>
#include <filesystem>

#include "platform/message_box.h"
#include "support/fixture.h"
#include "window_fixture.h"

namespace tavrel::test {
namespace {

class SampleSetTest : public WindowTest {
 protected:
  SampleSetTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(TAVREL_SAMPLE_DIR);
    OpenMain();
  }
  ~SampleSetTest() override { std::filesystem::current_path(previous_); }
  std::filesystem::path previous_;
};

TEST_F(SampleSetTest, LoadAndCharacterDoubleClick_ShowWhatTheObjectsHold) {
  ChooseMenu(32771);
  EXPECT_TRUE(closer_->SeenBoxes().empty());
  ASSERT_GT(Entries(1005).size(), 100);
  ASSERT_GT(Entries(1000).size(), 10);
  EXPECT_EQ(Text(Entries(1005).front()), Utf8(dlg_.m_characterList.GetText(0)));
  EXPECT_EQ(Text(Entries(1000).back()), dlg_.m_dropIdList.GetText(dlg_.m_dropIdList.GetCount() - 1));

  DoubleClick(1005, 0);
  ASSERT_GT(dlg_.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(static_cast<int>(Column(1014, 1).size()), dlg_.m_basicInfo.GetItemCount());
  for (int row = 0; row < dlg_.m_dropInfo.GetItemCount(); ++row) {
    EXPECT_EQ(Text(Column(1002, 0)[row]), Utf8(dlg_.m_dropInfo.GetItemText(row, 0)));
  }
  EXPECT_EQ(Text(Widget<QGroupBox>(1003)->title()), Utf8(dlg_.GetDlgItemText(1003)));
  EXPECT_NE(Text(Widget<QGroupBox>(1003)->title()).find("player = "), std::string::npos);
}

}  // namespace
}  // namespace tavrel::test
