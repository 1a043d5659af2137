// "导出表格..." and "导出网页..." on the headless main window: the chosen folder gets the files
// whole or stays as it was (a file in the way, 取消 pressed midway, a foreign folder refused), the
// progress window follows the work, and the final message offers to open what was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "app/tavrel_dlg.h"
#include "platform/desktop_open.h"
#include "platform/folder_picker.h"
#include "platform/message_box.h"
#include "platform/progress_dialog.h"
#include "publish/site_writer.h"
#include "publish/table_files.h"
#include "resources/resources.h"
#include "store/current_store.h"
#include "support/fixture.h"
#include "support/memory_settings.h"
#include "views/export_tables.h"

using namespace tavrel;

namespace fs = std::filesystem;

namespace tavrel::test {
namespace {

class ScriptedPicker : public FolderPickerPresenter {
 public:
  ScriptedPicker() { SetFolderPickerPresenter(this); }
  ~ScriptedPicker() override { SetFolderPickerPresenter(nullptr); }
  std::optional<std::string> Choose(const std::string&, const std::string& startUtf8) override {
    ++asked;
    start = startUtf8;
    return answer;
  }
  std::optional<std::string> ChooseNewOrExisting(const std::string& title, const std::string& startUtf8) override {
    ++askedForNewOrExisting;
    return Choose(title, startUtf8);
  }
  std::optional<std::string> answer;
  int asked = 0;
  int askedForNewOrExisting = 0;  // of `asked`: the chooser that also takes a folder not made yet
  std::string start;
};

// Keeps the boxes and the questions apart (UTF-8) and answers the questions in turn (否 when
// the script has run out).
class ScriptedMessages : public MessageBoxPresenter {
 public:
  ScriptedMessages() { SetMessageBoxPresenter(this); }
  ~ScriptedMessages() override { SetMessageBoxPresenter(nullptr); }
  void Present(const std::string&, const std::string& textGbk) override { boxes.push_back(Utf8(textGbk)); }
  bool Ask(const std::string&, const std::string& textGbk) override {
    questions.push_back(Utf8(textGbk));
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<bool> answers;
  std::vector<std::string> boxes;
  std::vector<std::string> questions;
};

// Keeps every path the desktop is asked to open, and opens none.
class RecordingOpener : public DesktopOpener {
 public:
  RecordingOpener() { SetDesktopOpener(this); }
  ~RecordingOpener() override { SetDesktopOpener(nullptr); }
  bool Open(const std::filesystem::path& path) override {
    opened.push_back(path);
    return false;
  }
  std::vector<std::filesystem::path> opened;
};

// Follows the progress window; presses 取消 once the bar reaches `cancelAt`. While it is up, it
// tries a command on the main window, which must be refused.
class ScriptedProgress : public ProgressPresenter {
 public:
  explicit ScriptedProgress(CTavrelDlg& dialog) : dialog_(dialog) { SetProgressPresenter(this); }
  ~ScriptedProgress() override { SetProgressPresenter(nullptr); }
  void Open(CProgressDlg& progress) override {
    ++opened;
    titles.push_back(Utf8(progress.Title()));
  }
  void Update(CProgressDlg& progress) override {
    if (progress.Upper() > progress.Lower()) {
      highest = std::max(highest, progress.Pos());
      upper = progress.Upper();
    }
    if (dialog_.Dispatch(MessageKind::Command, ID_LOAD_ALL, Notification::None)) commandTaken = true;
    if (cancelAt && progress.Upper() > progress.Lower() && progress.Pos() >= *cancelAt) progress.Cancel();
  }
  void Close(CProgressDlg&) override { ++closed; }

  std::optional<int> cancelAt;
  int opened = 0;
  int closed = 0;
  int highest = 0;
  int upper = 0;
  bool commandTaken = false;
  std::vector<std::string> titles;

 private:
  CTavrelDlg& dialog_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of a folder's entries.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A small game world loaded from its game folder; the exports go into folders beside data/.
class ExportCommandTest : public ::testing::Test {
 protected:
  ExportCommandTest() : progress_(dialog_) {
    CurrentStore().Clear();
    game_.Write("Players.txt", "[character]\ncode = 火狐\ndrop = 5\n\n[character]\ncode = 山賊\ndrop = 7\n");
    game_.Write("DROPITEM.TXT", "drop = 5, 短劍, 100, 回復丹, 50\ndrop = 7, 短劍, 10\n");
    game_.Write("item.txt", "[item]\ncode = 短劍\ntype = itemTypeWeapon,itemTypeSword\n\n[item]\ncode = 回復丹\n");
    dialog_.SetGameFolder(game_.Root());
    dialog_.CreateHeadless();
    dialog_.LoadAll();
  }
  ~ExportCommandTest() override { CurrentStore().Clear(); }

  void Export(UINT command, const fs::path& folder) {
    picker_.answer = game_folder::ToUtf8(folder);
    dialog_.Dispatch(MessageKind::Command, command, Notification::None);
  }
  fs::path Out() const { return game_.Root() / "导出"; }
  // What is beside data/ in the game folder: the exports and any folder a writer left behind.
  std::set<std::string> BesideData() const {
    std::set<std::string> names = Entries(game_.Root());
    names.erase("data");
    return names;
  }
  std::vector<fs::path> Opened() const { return opener_.opened; }

  DataFolder game_;
  MemorySettings settings_;
  ScriptedPicker picker_;
  ScriptedMessages messages_;
  RecordingOpener opener_;
  CTavrelDlg dialog_;
  ScriptedProgress progress_;
};

TEST_F(ExportCommandTest, tables_are_written_as_the_command_line_writes_them_and_reported) {
  Export(ID_EXPORT_TABLES, Out());
  const std::vector<FolderFile> expected = TableFiles(ExportTables(CurrentStore()), false);
  ASSERT_EQ(expected.size(), 4u);
  std::set<std::string> names;
  for (const FolderFile& file : expected) {
    names.insert(file.name);
    EXPECT_EQ(ReadFile(Out() / file.name), file.content) << file.name;
  }
  EXPECT_EQ(names, (std::set<std::string>{"characters.csv", "items.csv", "drops.csv", "sources.csv"}));
  EXPECT_EQ(Entries(Out()), names);
  EXPECT_EQ(BesideData(), std::set<std::string>{"导出"});
  EXPECT_TRUE(Contains(ReadFile(Out() / "characters.csv"), "山贼"));
  // The report names every file with its rows, and offers the folder.
  EXPECT_TRUE(messages_.boxes.empty());
  ASSERT_EQ(messages_.questions.size(), 1u);
  const std::string& report = messages_.questions.front();
  EXPECT_TRUE(Contains(report, game_folder::ToUtf8(Out()))) << report;
  for (const std::string row : {"characters.csv：2 行", "items.csv：2 行", "drops.csv：3 行", "sources.csv：3 行"}) {
    EXPECT_TRUE(Contains(report, row)) << row << " in " << report;
  }
  EXPECT_TRUE(Opened().empty());  // answered 否
  // One progress window, through every step, closed again; the main window took no command.
  EXPECT_EQ(progress_.titles, std::vector<std::string>{"导出表格"});
  EXPECT_EQ(progress_.closed, 1);
  EXPECT_EQ(progress_.highest, progress_.upper);
  EXPECT_GE(progress_.upper, 4);
  EXPECT_FALSE(progress_.commandTaken);
  EXPECT_FALSE(CProgressDlg::AnyOpen());
}

TEST_F(ExportCommandTest, answering_yes_opens_what_was_written) {
  struct Case {
    UINT command;
    const char* opened;  // beside the folder's own path; empty: the folder itself
  };
  for (const Case& c : {Case{ID_EXPORT_TABLES, ""}, Case{ID_EXPORT_SITE, "index.html"}}) {
    SCOPED_TRACE(c.command);
    opener_.opened.clear();
    const fs::path folder = game_.Root() / ("out-" + std::to_string(c.command));
    messages_.answers = {true};
    Export(c.command, folder);
    const fs::path expected = *c.opened ? folder / c.opened : folder;
    EXPECT_EQ(Opened(), std::vector<fs::path>{expected});
    EXPECT_TRUE(fs::exists(expected));
  }
}

TEST_F(ExportCommandTest, a_file_in_the_way_gives_its_reason_and_writes_nothing) {
  for (const UINT command : {ID_EXPORT_TABLES, ID_EXPORT_SITE}) {
    SCOPED_TRACE(command);
    messages_.boxes.clear();
    messages_.questions.clear();
    WriteRawFile(Out(), "not a folder");
    Export(command, Out());
    ASSERT_EQ(messages_.boxes.size(), 1u);
    // The reason in the window's own words.
    EXPECT_TRUE(Contains(messages_.boxes.front(), "没有导出：")) << messages_.boxes.front();
    EXPECT_TRUE(Contains(messages_.boxes.front(), " 不是文件夹")) << messages_.boxes.front();
    EXPECT_FALSE(Contains(messages_.boxes.front(), "not a folder")) << messages_.boxes.front();
    EXPECT_TRUE(messages_.questions.empty());  // no report, no offer
    EXPECT_EQ(ReadFile(Out()), "not a folder");
    EXPECT_EQ(BesideData(), std::set<std::string>{"导出"});
    EXPECT_TRUE(Opened().empty());
    fs::remove(Out());
  }
}

TEST_F(ExportCommandTest, cancel_midway_leaves_nothing) {
  struct Case {
    UINT command;
    int cancelAt;
  };
  for (const Case& c : {Case{ID_EXPORT_TABLES, 1}, Case{ID_EXPORT_TABLES, 4}, Case{ID_EXPORT_SITE, 0}}) {
    SCOPED_TRACE(std::to_string(c.command) + " at " + std::to_string(c.cancelAt));
    progress_.cancelAt = c.cancelAt;
    progress_.highest = progress_.upper = 0;
    Export(c.command, Out());
    EXPECT_FALSE(fs::exists(Out()));
    EXPECT_TRUE(BesideData().empty());
    EXPECT_TRUE(messages_.boxes.empty());
    EXPECT_TRUE(messages_.questions.empty());  // nothing claims success
    // The tables stop before their last step (the site's writer may have written every page into
    // its scratch folder before it hears of 取消: nothing goes in place all the same).
    if (c.command == ID_EXPORT_TABLES) {
      EXPECT_LT(progress_.highest, progress_.upper);
    }
    EXPECT_FALSE(CProgressDlg::AnyOpen());
  }
}

TEST_F(ExportCommandTest, a_foreign_folder_is_written_into_only_when_the_user_says_yes) {
  fs::create_directories(Out());
  WriteRawFile(Out() / "notes.txt", "mine");
  messages_.answers = {false};
  Export(ID_EXPORT_SITE, Out());
  ASSERT_EQ(messages_.questions.size(), 1u);
  EXPECT_TRUE(Contains(messages_.questions.front(), "已有别的文件")) << messages_.questions.front();
  EXPECT_EQ(Entries(Out()), std::set<std::string>{"notes.txt"});
  EXPECT_EQ(BesideData(), std::set<std::string>{"导出"});
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(progress_.opened, 0);  // refused before any page: no progress window

  messages_.questions.clear();
  messages_.answers = {true, false};  // write anyway; then not opened
  Export(ID_EXPORT_SITE, Out());
  ASSERT_EQ(messages_.questions.size(), 2u);
  EXPECT_TRUE(Contains(messages_.questions.back(), "网页已写入")) << messages_.questions.back();
  EXPECT_TRUE(fs::exists(Out() / "index.html"));
  EXPECT_TRUE(fs::exists(Out() / kSiteMarkerFile));
  EXPECT_EQ(ReadFile(Out() / "notes.txt"), "mine");
  EXPECT_EQ(BesideData(), std::set<std::string>{"导出"});

  // A site written before is replaced without the question.
  messages_.questions.clear();
  Export(ID_EXPORT_SITE, Out());
  ASSERT_EQ(messages_.questions.size(), 1u);
  EXPECT_TRUE(Contains(messages_.questions.front(), "网页已写入")) << messages_.questions.front();
}

TEST_F(ExportCommandTest, site_report_says_pages_size_and_seconds) {
  Export(ID_EXPORT_SITE, Out());
  ASSERT_EQ(messages_.questions.size(), 1u);
  const std::string& report = messages_.questions.front();
  EXPECT_TRUE(Contains(report, game_folder::ToUtf8(Out()))) << report;
  for (const char* part : {" 个网页，共 ", " 个文件，", "用时", " 秒。", "用浏览器打开"}) {
    EXPECT_TRUE(Contains(report, part)) << part << " in " << report;
  }
  EXPECT_TRUE(fs::exists(Out() / "index.html"));
  EXPECT_EQ(progress_.titles, std::vector<std::string>{"导出网页"});
  EXPECT_EQ(progress_.highest, progress_.upper);
  EXPECT_GT(progress_.upper, 0);
  EXPECT_FALSE(progress_.commandTaken);
}

TEST_F(ExportCommandTest, nothing_loaded_or_no_folder_chosen_writes_nothing) {
  for (const UINT command : {ID_EXPORT_TABLES, ID_EXPORT_SITE}) {
    SCOPED_TRACE(command);
    picker_.asked = 0;
    picker_.answer = std::nullopt;  // the chooser cancelled
    dialog_.Dispatch(MessageKind::Command, command, Notification::None);
    EXPECT_EQ(picker_.asked, 1);
    EXPECT_TRUE(messages_.boxes.empty());
  }
  CurrentStore().Clear();
  for (const UINT command : {ID_EXPORT_TABLES, ID_EXPORT_SITE}) {
    SCOPED_TRACE(command);
    messages_.boxes.clear();
    picker_.asked = 0;
    Export(command, Out());
    EXPECT_EQ(picker_.asked, 0);
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_TRUE(Contains(messages_.boxes.front(), "没有可导出的数据")) << messages_.boxes.front();
  }
  EXPECT_TRUE(BesideData().empty());
  EXPECT_EQ(progress_.opened, 0);
}

TEST_F(ExportCommandTest, the_chooser_opens_where_the_last_export_of_its_kind_went) {
  const fs::path tables = game_.Root() / "tables";
  Export(ID_EXPORT_TABLES, tables);
  EXPECT_TRUE(fs::equivalent(game_folder::FromUtf8(picker_.start), game_.Root()));  // first: the game folder
  Export(ID_EXPORT_TABLES, tables);
  EXPECT_EQ(picker_.start, game_folder::ToUtf8(tables));
  Export(ID_EXPORT_SITE, Out());
  EXPECT_TRUE(fs::equivalent(game_folder::FromUtf8(picker_.start), game_.Root()));
}

// Only a folder written into is where the next chooser opens: one the user declined (a folder of
// other files), or one that could not be written, is not offered again. Both choosers take a
// folder that does not exist yet (the export makes it).
TEST_F(ExportCommandTest, the_chooser_remembers_only_a_folder_written_into) {
  fs::create_directories(Out());
  WriteRawFile(Out() / "notes.txt", "mine");
  messages_.answers = {false};  // not into a folder of other files
  Export(ID_EXPORT_SITE, Out());
  ASSERT_EQ(messages_.questions.size(), 1u);
  const fs::path blocked = game_.Root() / "a file";
  WriteRawFile(blocked, "in the way");
  Export(ID_EXPORT_TABLES, blocked);
  ASSERT_EQ(messages_.boxes.size(), 1u);  // why nothing was written

  Export(ID_EXPORT_SITE, game_.Root() / "site");
  EXPECT_TRUE(fs::equivalent(game_folder::FromUtf8(picker_.start), game_.Root()));
  Export(ID_EXPORT_TABLES, game_.Root() / "tables");
  EXPECT_TRUE(fs::equivalent(game_folder::FromUtf8(picker_.start), game_.Root()));
  Export(ID_EXPORT_SITE, Out());
  EXPECT_EQ(picker_.start, game_folder::ToUtf8(game_.Root() / "site"));
  EXPECT_EQ(picker_.askedForNewOrExisting, picker_.asked);
}

}  // namespace
}  // namespace tavrel::test
