// The window's handlers and tavrel-cli present one lookup (views/lookups.h), so they show the same:
// the headless main window after a load, and tavrel-cli's answer over the same folder. Where they
// once differed (a drop table's name that no item has: the window listed who drops it, tavrel-cli
// did not), both list the droppers now.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/tavrel_dlg.h"
#include "cli/cli.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

using Texts = std::vector<std::string>;

// tavrel-cli's text answer, each section's lines under its heading.
std::map<std::string, Texts> CliSections(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  RunCli(args, out, err);
  std::map<std::string, Texts> sections;
  std::istringstream lines(out.str());
  Texts* section = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line.ends_with("：")) {
      section = &sections[line];
      continue;
    }
    if (section != nullptr) section->push_back(line);
  }
  return sections;
}

Texts Utf8Entries(const CListBox& list) {
  Texts texts;
  for (const std::string& entry : list.Entries()) texts.push_back(Utf8(entry));
  return texts;
}

class FrontEndsAgreeTest : public ::testing::Test {
 protected:
  FrontEndsAgreeTest() {
    CurrentStore().Clear();
    folder_.Write("Players.txt",
                  "[character]\ncode = 山賊\ndrop = 7\n[character]\ncode = 火狐\ndrop = 7\n"
                  "[character]\ncode = 狼\ndrop = 9\n");
    folder_.Write("DROPITEM.TXT", "drop = 7, 短劍, 100, 無此物, 5\ndrop = 9, 短劍, 3\ndrop = 8, 無此物, 1\n");
    folder_.Write("item.txt",
                  "[item]\ncode = 短劍\ntype = itemTypeSword\n"
                  "[item]\ncode = 布袋\ntype = itemTypeItem,itemTypeLetto\nuse_magic_id = 8\n");
    dialog_.SetGameFolder(folder_.Root());
    dialog_.CreateHeadless();
    dialog_.LoadAll();
  }
  ~FrontEndsAgreeTest() override { CurrentStore().Clear(); }

  std::map<std::string, Texts> CliItem(const std::string& nameUtf8) const {
    return CliSections({"--dir", folder_.Root().string(), "item", nameUtf8});
  }

  DataFolder folder_;
  CTavrelDlg dialog_;
};

TEST_F(FrontEndsAgreeTest, a_drop_tables_unknown_item_lists_its_droppers_in_both) {
  // In the window: 山贼's drop table, then its row 无此物 double-clicked.
  dialog_.m_characterList.SetCurSel(0);
  dialog_.OnDblclkCharacterList();
  ASSERT_EQ(dialog_.m_dropInfo.GetItemCount(), 2);
  ASSERT_EQ(Utf8(dialog_.m_dropInfo.GetItemText(1, 0)), "无此物");
  dialog_.m_dropInfo.SetSelectionMark(1);
  dialog_.OnDblclkDropInfo();
  const Texts droppers = Utf8Entries(dialog_.m_dropCharacterList);
  const Texts bags = Utf8Entries(dialog_.m_luckyBagList);
  EXPECT_EQ(droppers, (Texts{"火狐", "山贼"}));  // by drop id, then name
  EXPECT_EQ(bags, Texts{"布袋"});
  EXPECT_EQ(dialog_.m_basicInfo.GetItemCount(), 0);
  EXPECT_EQ(Utf8(dialog_.GetDlgItemText(IDC_STATUS_GROUP)), "物品文件中没有 无此物 这个物品（掉落表里的未知物品）");

  std::map<std::string, Texts> cli = CliItem("无此物");
  EXPECT_EQ(cli["掉落角色："], droppers);
  EXPECT_EQ(cli["掉落福袋："], bags);
  EXPECT_TRUE(cli["基本信息："].empty());
}

TEST_F(FrontEndsAgreeTest, an_item_and_a_name_nothing_has_show_alike_in_both) {
  for (const char* nameUtf8 : {"短剑", "布袋", "无名"}) {
    dialog_.ShowItemAndSources(Gbk(nameUtf8));
    std::map<std::string, Texts> cli = CliItem(nameUtf8);
    EXPECT_EQ(cli["掉落角色："], Utf8Entries(dialog_.m_dropCharacterList)) << nameUtf8;
    EXPECT_EQ(cli["掉落福袋："], Utf8Entries(dialog_.m_luckyBagList)) << nameUtf8;
    EXPECT_EQ(cli["基本信息："].size(), static_cast<size_t>(dialog_.m_basicInfo.GetItemCount())) << nameUtf8;
  }
  EXPECT_EQ(Utf8Entries(dialog_.m_dropCharacterList), Texts{});  // 无名: nothing drops it, nothing printed
  EXPECT_TRUE(CliItem("无名").empty());
}

}  // namespace
}  // namespace tavrel::test
