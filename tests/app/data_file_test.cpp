// Which file a name opens: the exact name first, else its one twin in other capitals; where
// several twins exist, the first in byte order, and the load says which it read.
#include "loading/data_file.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/tavrel_dlg.h"
#include "loading/drop_table_file.h"
#include "loading/reader_test.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "support/message_recorder.h"

using namespace tavrel;
using tavrel::test::MessageRecorder;
using tavrel::test::RecordedMessages;

namespace {

class DataFileTest : public ReaderTest {
 protected:
  // The drop table ids read from data/DROPITEM.TXT, however it is spelt, and what was noted.
  static std::vector<int> DropIds(const tavrel::test::DataFolder& folder, DataFileNotices& notices) {
    const DropTableFileRead read = ReadDropTableRecords(folder.Root(), nullptr);
    notices = read.notices;
    std::vector<int> ids;
    for (const auto& [id, table] : read.tables) ids.push_back(id);
    return ids;
  }

  MessageRecorder messages_;
};

TEST_F(DataFileTest, names_in_other_capitals_are_found_the_exact_one_first) {
  struct Case {
    std::vector<std::pair<std::string, int>> files;  // name, the drop id it holds
    std::vector<int> expected;
    bool noted;
  };
  const std::vector<Case> cases = {
      {{{"DROPITEM.TXT", 1}}, {1}, false},
      {{{"DropItem.txt", 2}}, {2}, false},
      {{{"dropitem.txt", 3}}, {3}, false},
      {{{"DROPITEM.TXT", 1}, {"dropitem.txt", 3}}, {1}, false},  // the exact name wins
      {{{"dropitem.txt", 3}, {"DropItem.txt", 2}}, {2}, true},   // 'D' sorts before 'd'
      {{{"dropitem.txt", 3}, {"dropItem.txt", 4}, {"dropITEM.TXT", 5}}, {5}, true},
      {{{"DROPITEMS.TXT", 6}, {"DROPITEM.TX", 7}}, {}, false},  // not the same name
  };
  for (const Case& c : cases) {
    tavrel::test::DataFolder folder;
    for (const auto& [name, id] : c.files) folder.Write(name, "drop = " + std::to_string(id) + ", 劍, 1\n");
    DataFileNotices notices;
    EXPECT_EQ(DropIds(folder, notices), c.expected) << c.files[0].first;
    EXPECT_EQ(!notices.empty(), c.noted) << c.files[0].first;
  }
}

TEST_F(DataFileTest, several_twins_are_reported_once_after_the_load_naming_the_file_read) {
  folder_.Write("players.txt", "[character]\ncode = 甲\n");
  folder_.Write("PLAYERS.TXT", "[character]\ncode = 乙\n");
  folder_.Write("DROPITEM.TXT", "drop = 1, 劍, 1\n");
  folder_.Write("item.txt", "[item]\ncode = 劍\n");
  folder_.Write("Item.txt", "[item]\ncode = 刀\n");  // item.txt exists: no twin is looked for
  CTavrelDlg dialog;
  dialog.SetGameFolder(folder_.Root());
  dialog.CreateHeadless();
  dialog.LoadAll();
  ASSERT_EQ(g_players.size(), 1u);
  EXPECT_EQ(g_players[0].name, Gbk("乙"));
  EXPECT_EQ(RecordedMessages(), std::vector<std::string>{Gbk(
                                    "有多个文件只在大小写上不同，都对应 data/Players.txt：PLAYERS.TXT、players.txt。"
                                    "已读取 PLAYERS.TXT。")});
  EXPECT_TRUE(g_itemsByName.contains(Gbk("剑")));
  EXPECT_FALSE(g_itemsByName.contains(Gbk("刀")));
}

// Only regular files are read; anything else counts as missing and never blocks.
TEST_F(DataFileTest, only_regular_files_open) {
  folder_.Write("plain.txt", "x\n");
  ASSERT_EQ(mkfifo(folder_.DataPath("pipe.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", folder_.DataPath("null.txt"));
  std::filesystem::create_symlink(folder_.DataPath("plain.txt"), folder_.DataPath("link.txt"));
  std::filesystem::create_directory(folder_.DataPath("folder.txt"));
  for (const auto& [name, opens] : std::vector<std::pair<std::string, bool>>{{"plain.txt", true},
                                                                             {"link.txt", true},
                                                                             {"pipe.txt", false},
                                                                             {"null.txt", false},
                                                                             {"folder.txt", false},
                                                                             {"missing.txt", false},
                                                                             {"PLAIN.TXT", true}}) {
    DataFileNotices notices;
    std::FILE* file = OpenDataFile(folder_.Root(), ("data/" + name).c_str(), notices);
    EXPECT_EQ(file != nullptr, opens) << name;
    if (file != nullptr) std::fclose(file);
  }
}

}  // namespace
