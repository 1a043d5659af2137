// "打开文件夹..." and a dropped folder on the headless main window: the chooser's answer decides
// what is loaded, remembered and shown, and a folder without data changes nothing.
#include <gtest/gtest.h>

#include "app/game_folder.h"
#include "app/tavrel_dlg.h"
#include "platform/folder_picker.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "resources/resources.h"
#include "store/current_store.h"
#include "support/fixture.h"
#include "support/memory_settings.h"
#include "support/message_recorder.h"

using namespace tavrel;

namespace fs = std::filesystem;

namespace tavrel::test {
namespace {

// Answers the folder chooser with a set folder (or cancels), and notes where it was opened.
class FakePicker : public FolderPickerPresenter {
 public:
  // Registers itself as the folder chooser for as long as it lives, and the destructor puts the
  // presenter back to null. Because of that reset, two of these must not overlap: the first one
  // destroyed would unregister the other.
  FakePicker() { SetFolderPickerPresenter(this); }
  ~FakePicker() override { SetFolderPickerPresenter(nullptr); }
  std::optional<std::string> Choose(const std::string& titleGbk, const std::string& startFolderUtf8) override {
    // Counted before answering, so a cancelled chooser (opened is 1, answer is nullopt) can be
    // told from one that was never opened.
    ++opened;
    title = titleGbk;
    start = startFolderUtf8;
    return answer;
  }
  std::optional<std::string> answer;
  int opened = 0;
  std::string title;
  std::string start;
};

// dialog_ is declared last, so it is built after the settings, the picker and the message recorder
// and destroyed before them. The constructor body runs once all of these are in place.
class OpenFolderCommandTest : public ::testing::Test {
 protected:
  OpenFolderCommandTest() {
    // Two characters and one drop table: these give the counts of 2 and 1 that the tests expect in
    // the lists after a load.
    game_.Write("Players.txt", "[character]\ncode = 火狐\ndrop = 5\n\n[character]\ncode = 山賊\n");
    game_.Write("DROPITEM.TXT", "drop = 5, 短劍, 100\n");
    game_.Write("item.txt", "[item]\ncode = 短劍\ntype = itemTypeWeapon,itemTypeSword\n");
    start_ = std::make_unique<DataFolder>();
    CurrentStore().Clear();
    dialog_.SetGameFolder(start_->Root());  // where the window starts working
    dialog_.CreateHeadless();
  }
  ~OpenFolderCommandTest() override { CurrentStore().Clear(); }

  // Sets the answer first and then sends the menu command, since the picker is asked while
  // Dispatch runs. A nullopt folder stands for Cancel.
  void Choose(const std::optional<fs::path>& folder) {
    picker_.answer = folder ? std::optional(game_folder::ToUtf8(*folder)) : std::nullopt;
    dialog_.Dispatch(MessageKind::Command, ID_OPEN_FOLDER, Notification::None);
  }
  std::optional<std::string> Remembered() const { return Settings().Read(game_folder::kSettingsKey); }
  std::string Status() { return Utf8(dialog_.GetDlgItemText(IDC_STATUS_GROUP)); }

  DataFolder game_;
  std::unique_ptr<DataFolder> start_;
  MemorySettings settings_;
  FakePicker picker_;
  MessageRecorder messages_;
  CTavrelDlg dialog_;
};

TEST_F(OpenFolderCommandTest, chosen_game_folder_is_loaded_remembered_and_named) {
  Choose(game_.Root());
  EXPECT_EQ(picker_.opened, 1);
  // fs::equivalent asks whether both paths lead to the same existing folder, so a different
  // spelling of the path does not fail the check.
  EXPECT_TRUE(fs::equivalent(game_folder::FromUtf8(picker_.start), start_->Root()));  // opens where we work
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 2);
  EXPECT_EQ(dialog_.m_dropIdList.GetCount(), 1);
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_TRUE(fs::equivalent(dialog_.GameFolder(), game_.Root()));
  EXPECT_EQ(Remembered(), game_folder::ToUtf8(game_.Root()));
  const std::string shown = "数据文件夹：" + game_folder::ToUtf8(game_.Root());
  EXPECT_EQ(Status(), shown);
  EXPECT_EQ(Utf8(dialog_.ToolTipText()), shown);
}

// The data folder itself is a valid choice: root/data is loaded as root, and root is also what
// gets remembered.
TEST_F(OpenFolderCommandTest, chosen_data_folder_loads_the_folder_above_it) {
  Choose(game_.Root() / "data");
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 2);
  EXPECT_EQ(Remembered(), game_folder::ToUtf8(game_.Root()));
}

// The window had loaded nothing, so a list count of 0 and an unset settings key show that Cancel
// neither loads nor stores anything.
TEST_F(OpenFolderCommandTest, cancelled_changes_nothing) {
  Choose(std::nullopt);
  EXPECT_EQ(picker_.opened, 1);
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 0);
  EXPECT_TRUE(fs::equivalent(dialog_.GameFolder(), start_->Root()));
  EXPECT_EQ(Remembered(), std::nullopt);
  EXPECT_TRUE(RecordedMessages().empty());
}

// Loads good data and opens a record first, so that there is a status line, a filled list and a
// remembered folder that the failed choice could damage.
TEST_F(OpenFolderCommandTest, folder_without_data_says_what_was_expected_and_keeps_what_is_loaded) {
  Choose(game_.Root());
  dialog_.m_characterList.SetCurSel(0);
  dialog_.Dispatch(MessageKind::ControlNotification, IDC_CHARACTER_LIST, Notification::DoubleClick);
  const std::string status = Status();
  const size_t shownRows = dialog_.m_basicInfo.GetItemCount();
  // Without rows here, the later comparison with shownRows would hold even for a list that had
  // been emptied.
  ASSERT_GT(shownRows, 0u);

  Choose(start_->Root());  // its data folder is empty
  ASSERT_EQ(RecordedMessages().size(), 1u);
  const std::string message = Utf8(RecordedMessages().front());
  // The message has to name the refused folder, the data subfolder and a file that was looked for
  // in it.
  EXPECT_NE(message.find(game_folder::ToUtf8(start_->Root())), std::string::npos) << message;
  EXPECT_NE(message.find("data"), std::string::npos) << message;
  EXPECT_NE(message.find("Players.txt"), std::string::npos) << message;
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 2);
  EXPECT_EQ(g_players.size(), 2u);
  EXPECT_EQ(static_cast<size_t>(dialog_.m_basicInfo.GetItemCount()), shownRows);
  EXPECT_EQ(Status(), status);
  EXPECT_TRUE(fs::equivalent(dialog_.GameFolder(), game_.Root()));
  EXPECT_EQ(Remembered(), game_folder::ToUtf8(game_.Root()));
}

// A dropped root/data/Players.txt leads back to root, just as a chosen folder does. The
// DroppedFiles object travels as an address in WPARAM, so it has to stay alive until Dispatch
// returns.
TEST_F(OpenFolderCommandTest, dropped_folder_or_file_is_opened_like_a_chosen_one) {
  const DroppedFiles file{{game_folder::ToUtf8(game_.DataPath("Players.txt"))}};
  dialog_.Dispatch(MessageKind::DropFiles, 0, Notification::None, reinterpret_cast<WPARAM>(&file));
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 2);
  EXPECT_EQ(Remembered(), game_folder::ToUtf8(game_.Root()));

  // A drop that holds no path is ignored without a message, and the two characters loaded before
  // it stay listed.
  const DroppedFiles nothing{};
  dialog_.Dispatch(MessageKind::DropFiles, 0, Notification::None, reinterpret_cast<WPARAM>(&nothing));
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 2);
  EXPECT_TRUE(RecordedMessages().empty());
}

}  // namespace
}  // namespace tavrel::test
