// "比较版本..." on the headless main window: an older version chosen in the folder chooser is
// compared with the data loaded, without changing it; the dialog's lines filter, lead to their
// records and copy as changelog text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "app/tavrel_dlg.h"
#include "app/version_diff_dlg.h"
#include "platform/clipboard.h"
#include "platform/folder_picker.h"
#include "platform/message_box.h"
#include "resources/resources.h"
#include "store/current_store.h"
#include "support/fixture.h"
#include "support/message_recorder.h"

using namespace tavrel;

namespace fs = std::filesystem;

namespace tavrel::test {
namespace {

// Ignores the title and the start folder, and answers with whatever Compare has set. It is
// registered only while it lives, like the runner below.
class ScriptedPicker : public FolderPickerPresenter {
 public:
  ScriptedPicker() { SetFolderPickerPresenter(this); }
  ~ScriptedPicker() override { SetFolderPickerPresenter(nullptr); }
  std::optional<std::string> Choose(const std::string&, const std::string&) override { return answer; }
  std::optional<std::string> answer;
};

// Runs each modal dialog headless and hands the comparison dialog to the test's script.
class ScriptRunner : public DialogRunner {
 public:
  ScriptRunner() { SetDialogRunner(this); }
  ~ScriptRunner() override { SetDialogRunner(nullptr); }
  INT_PTR RunModal(CDialog& dialog) override {
    dialog.CreateHeadless();
    // Other dialogs give a null pointer here: they are created and counted, but no script runs on
    // them.
    auto* diff = dynamic_cast<CVersionDiffDlg*>(&dialog);
    if (diff != nullptr && script) script(*diff);
    // Counted for each dialog, with or without a script, so an unchanged count proves that none
    // was opened.
    ++runs;
    return IDOK;
  }
  // The comparison is a tool window: here it runs like the others.
  void ShowModeless(CDialog& dialog) override { RunModal(dialog); }
  std::function<void(CVersionDiffDlg&)> script;
  int runs = 0;
};

using Rows = std::vector<std::vector<std::string>>;

// Copies the cells as text in the order shown, so the rows can still be compared after the list is
// filtered or the dialog has closed.
Rows CellsUtf8(const CListCtrl& list) {
  Rows rows;
  for (const auto& row : list.Rows()) {
    rows.push_back({});
    for (const std::string& cell : row) rows.back().push_back(Utf8(cell));
  }
  return rows;
}

// The loaded version (the window's game folder) and an older one beside it in old/.
class VersionDiffCommandTest : public ::testing::Test {
 protected:
  // Sets up two versions that differ in a few known places. The store is cleared before the files
  // are written and loaded, and dialog_ is declared last so that the picker, runner and recorder
  // are there for its whole life.
  VersionDiffCommandTest() {
    CurrentStore().Clear();
    now_.Write("Players.txt", "[character]\ncode = 邪惡惡鬼\ndrop = 10\ndamage = 170\n[character]\ncode = 山賊王\n");
    // Against the old file, the chance in table 10 falls from 50 to 25, table 20 gains a second
    // entry and table 30 is gone.
    now_.Write("DROPITEM.TXT", "drop = 10, 忠勇刀改, 25\ndrop = 20, 藥水, 5, 霸王劍, 10\n");
    now_.Write("item.txt",
               "[item]\ncode = 神威雙鉤\nadd_attack_power = 170\n"
               "[item]\ncode = 百煉福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n");
    // The old 山賊 and the new 山賊王 are different names, so they count as one character removed and
    // one added, not as a rename.
    WriteOld("Players.txt",
             "[character]\ncode = 邪惡惡鬼\ndrop = 10\ndamage = 163\n[character]\ncode = 山賊\ndrop = 30\nhp = 9\n");
    WriteOld("DROPITEM.TXT", "drop = 10, 忠勇刀改, 50\ndrop = 20, 藥水, 5\ndrop = 30, 錦囊, 7\n");
    WriteOld("item.txt",
             "[item]\ncode = 神威雙鉤\nadd_attack_power = 163\n[item]\ncode = 舊刀\nweight = 3\n"
             "[item]\ncode = 百煉福袋\ntype = itemTypeLetto\nuse_magic_id = 20\n");
    dialog_.SetGameFolder(now_.Root());
    dialog_.CreateHeadless();
    dialog_.LoadAll();
  }
  ~VersionDiffCommandTest() override { CurrentStore().Clear(); }

  // May be called for each file in turn: create_directories does nothing when the folders already
  // exist.
  void WriteOld(const char* name, std::string_view utf8) {
    fs::create_directories(now_.Root() / "old" / "data");
    WriteBig5File(now_.Root() / "old" / "data" / name, utf8);
  }
  // "比较版本..." with `folder` chosen, `script` run on the dialog while it is open.
  void Compare(const std::optional<fs::path>& folder, std::function<void(CVersionDiffDlg&)> script = nullptr) {
    // Both the answer and the script must be set before Dispatch, because the chooser and the
    // dialog run inside that call. The script is replaced each time, so a call without one clears
    // the script of the call before.
    picker_.answer = folder ? std::optional(game_folder::ToUtf8(*folder)) : std::nullopt;
    runner_.script = std::move(script);
    dialog_.Dispatch(MessageKind::Command, ID_VERSION_DIFF, Notification::None);
  }
  static void Click(CVersionDiffDlg& diff, int id) {
    diff.Dispatch(MessageKind::ControlNotification, id, Notification::Clicked);
  }
  // The row must be marked first, as the notification itself carries only the list's id and not
  // the row.
  static void DoubleClick(CVersionDiffDlg& diff, int row) {
    diff.m_diffList.SetSelectionMark(row);
    diff.Dispatch(MessageKind::ControlNotification, IDC_DIFF_LIST, Notification::DoubleClick);
  }
  std::string Status() { return Utf8(dialog_.GetDlgItemText(IDC_STATUS_GROUP)); }

  DataFolder now_;
  ScriptedPicker picker_;
  ScriptRunner runner_;
  MessageRecorder messages_;
  CTavrelDlg dialog_;
};

TEST_F(VersionDiffCommandTest, changes_are_listed_under_their_groups_and_the_loaded_data_stays) {
  // Copies taken before the comparison; the old version has to be read without touching the store,
  // the lists or the folders.
  const StoreData before = CurrentStore();
  const fs::path currentFolder = fs::current_path();
  const std::vector<std::string> characterList = dialog_.m_characterList.Entries();
  Rows rows;
  std::string caption;
  // Capturing locals by reference works because the script has finished by the time Compare
  // returns.
  Compare(now_.Root() / "old", [&](CVersionDiffDlg& diff) {
    rows = CellsUtf8(diff.m_diffList);
    caption = Utf8(diff.GetDlgItemText(IDC_DIFF_CAPTION));
  });
  // The bag's own record is the same in both versions; its line comes from use_magic_id = 20,
  // which leads to table 20, where 霸王劍 was added. The unchanged 藥水 entry gets no line. The files
  // hold traditional characters and the list shows simplified ones.
  EXPECT_EQ(rows, (Rows{{"新增角色", "山贼王"},
                        {"删除角色", "山贼"},
                        {"角色属性变化", "邪恶恶鬼：攻击力 163 → 170"},
                        {"删除物品", "旧刀"},
                        {"物品属性变化", "神威双钩：攻击力 163 → 170"},
                        {"掉落变化", "邪恶恶鬼：忠勇刀改 50 → 25"},
                        {"掉落变化", "山贼：不再掉落 锦囊（7）"},
                        {"掉落变化", "百炼福袋：新增 霸王剑（10）"}}));
  // The count in the caption equals the eight rows above.
  EXPECT_NE(caption.find("共 8 处变化"), std::string::npos) << caption;
  EXPECT_NE(caption.find(game_folder::ToUtf8(now_.Root() / "old")), std::string::npos) << caption;
  EXPECT_TRUE(RecordedMessages().empty());
  // The store, the lists and the window's folder are those of the loaded version; the process's
  // current folder is where it was.
  EXPECT_TRUE(CurrentStore() == before);
  EXPECT_EQ(dialog_.m_characterList.Entries(), characterList);
  EXPECT_TRUE(fs::equivalent(dialog_.GameFolder(), now_.Root()));
  EXPECT_EQ(fs::current_path(), currentFolder);
}

// The spaces around the first text don't take part in the match. The second filter finds rows that
// the first had hidden, so each filter starts from the full list. 删除 occurs only in group
// headings, which shows that the heading is searched as well.
TEST_F(VersionDiffCommandTest, filter_keeps_the_lines_or_groups_holding_its_text) {
  Rows byText;
  Rows byHeading;
  Compare(now_.Root() / "old", [&](CVersionDiffDlg& diff) {
    diff.m_filterEdit.SetWindowText(Gbk(" 恶鬼 "));
    Click(diff, IDC_DIFF_FILTER);
    byText = CellsUtf8(diff.m_diffList);
    diff.m_filterEdit.SetWindowText(Gbk("删除"));
    Click(diff, IDC_DIFF_FILTER);
    byHeading = CellsUtf8(diff.m_diffList);
  });
  EXPECT_EQ(byText, (Rows{{"角色属性变化", "邪恶恶鬼：攻击力 163 → 170"}, {"掉落变化", "邪恶恶鬼：忠勇刀改 50 → 25"}}));
  EXPECT_EQ(byHeading, (Rows{{"删除角色", "山贼"}, {"删除物品", "旧刀"}}));
}

TEST_F(VersionDiffCommandTest, a_line_shows_the_loaded_record_or_the_old_one_marked) {
  std::vector<std::string> statuses;
  std::vector<Rows> details;
  std::vector<Rows> drops;
  Compare(now_.Root() / "old", [&](CVersionDiffDlg& diff) {
    // Row numbers count from 0 in the unfiltered list. Everything is read right after each double
    // click, since the next one overwrites the main window's fields.
    for (int row : {2, 1, 3, 7}) {  // changed, removed character; removed item; a bag's drop line
      DoubleClick(diff, row);
      statuses.push_back(Status());
      details.push_back(CellsUtf8(dialog_.m_basicInfo));
      drops.push_back(CellsUtf8(dialog_.m_dropInfo));
    }
  });
  // Four entries are needed before the fixed subscripts below.
  ASSERT_EQ(statuses.size(), 4u);
  EXPECT_EQ(statuses[0], "player = 邪恶恶鬼, player_line = 1, drop = 10, dropitem_line = 1");
  EXPECT_EQ(drops[0], (Rows{{"忠勇刀改", "25"}}));
  EXPECT_EQ(statuses[1], "旧版本：player = 山贼, player_line = 5, drop = 30, dropitem_line = 3");
  EXPECT_NE(std::find(details[1].begin(), details[1].end(), std::vector<std::string>{"血量HP", "9"}), details[1].end());
  EXPECT_EQ(drops[1], (Rows{{"锦囊", "7"}}));
  EXPECT_EQ(statuses[2], "旧版本：旧刀");
  EXPECT_EQ(details[2], (Rows{{"名称", "旧刀"}, {"重量", "3"}}));
  // The bag still exists, so its drops come from the loaded table 20, including the added 霸王剑.
  EXPECT_EQ(drops[3], (Rows{{"药水", "5"}, {"霸王剑", "10"}}));
  // Showing the old records changed nothing of the loaded data.
  EXPECT_EQ(g_players.size(), 2u);
  // The old file has 山贼 in this second place, so the name shows which version the store holds.
  EXPECT_EQ(Utf8(g_players[1].name), "山贼王");
  EXPECT_EQ(dialog_.m_characterList.GetCount(), 2);
}

TEST_F(VersionDiffCommandTest, copy_gives_the_selected_lines_as_changelog_else_every_line_shown) {
  std::string selected;
  std::string all;
  Compare(now_.Root() / "old", [&](CVersionDiffDlg& diff) {
    // Selected out of order on purpose: the copied text follows the order of the list, 0, 5, 7,
    // and rows 5 and 7 share one heading.
    diff.m_diffList.SetSelectedRows({7, 0, 5});
    Click(diff, IDC_DIFF_COPY);
    selected = Utf8(LastCopiedText());
    diff.m_filterEdit.SetWindowText(Gbk("删除"));
    Click(diff, IDC_DIFF_FILTER);
    // No row is selected after filtering, so both visible lines are copied and the hidden ones are
    // left out. The earlier selection no longer counts.
    Click(diff, IDC_DIFF_COPY);
    all = Utf8(LastCopiedText());
  });
  EXPECT_EQ(selected,
            "【新增角色】\n山贼王\n\n"
            "【掉落变化】\n邪恶恶鬼：忠勇刀改 50 → 25\n百炼福袋：新增 霸王剑（10）\n");
  EXPECT_EQ(all, "【删除角色】\n山贼\n\n【删除物品】\n旧刀\n");
}

struct RefusedCase {
  const char* label;
  // Builds the choice from the fixture's root, which differs from test to test; nullopt means the
  // chooser was cancelled.
  std::function<std::optional<fs::path>(const fs::path& root)> choice;
  const char* message;  // the start of the one message shown; empty: none
};

TEST_F(VersionDiffCommandTest, refused_choices_change_nothing) {
  // This folder has the right layout but no files, so it is refused for its missing data.
  fs::create_directories(now_.Root() / "empty" / "data");
  const RefusedCase cases[] = {
      {"cancelled", [](const fs::path&) { return std::nullopt; }, ""},
      {"no data", [](const fs::path& root) { return root / "empty"; }, "文件夹 "},
      {"the loaded folder", [](const fs::path& root) { return root; }, "所选文件夹 "},
      {"its data folder", [](const fs::path& root) { return root / "data"; }, "所选文件夹 "},
  };
  for (const RefusedCase& c : cases) {
    // Messages add up across the cases, so they are cleared to let the size check count this case
    // alone. For the same reason the run count is compared with its value just before the choice.
    ClearRecordedMessages();
    const int runs = runner_.runs;
    Compare(c.choice(now_.Root()));
    EXPECT_EQ(runner_.runs, runs) << c.label;
    if (*c.message == '\0') {
      EXPECT_TRUE(RecordedMessages().empty()) << c.label;
    } else {
      ASSERT_EQ(RecordedMessages().size(), 1u) << c.label;
      // Only the start is compared, which is enough to tell the refusals apart: "文件夹 " for a
      // folder without data, "所选文件夹 " for the one already loaded.
      EXPECT_TRUE(Utf8(RecordedMessages().front()).starts_with(c.message)) << c.label;
    }
    EXPECT_EQ(g_players.size(), 2u) << c.label;
  }
}

// The old folder is a good choice here, so the emptied store is the only reason to refuse. The
// user gets one message and no dialog opens.
TEST_F(VersionDiffCommandTest, nothing_loaded_asks_for_a_load_first) {
  CurrentStore().Clear();
  Compare(now_.Root() / "old");
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_TRUE(Utf8(RecordedMessages().front()).starts_with("请先分析文件")) << Utf8(RecordedMessages().front());
  EXPECT_EQ(runner_.runs, 0);
}

}  // namespace
}  // namespace tavrel::test
