// "掉落规则..." on the headless main window: the rule chosen is kept for the game folder, and the
// drop table shows a column 几率 under it; without one the table is as it always was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dlg_fixture.h"
#include "app/drop_rule_dlg.h"
#include "app/farm_dlg.h"
#include "app/item_sources_dlg.h"
#include "platform/dialog.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Runs the rule dialog headless with the test's script; its result is the dialog's own (IDOK
// only when 确定 ended it).
class RuleDialogRunner : public DialogRunner {
 public:
  RuleDialogRunner() { SetDialogRunner(this); }
  ~RuleDialogRunner() override { SetDialogRunner(nullptr); }
  INT_PTR RunModal(CDialog& dialog) override {
    dialog.CreateHeadless();
    if (auto* rule = dynamic_cast<CDropRuleDlg*>(&dialog); rule != nullptr && script) script(*rule);
    return dialog.IsEnded() ? dialog.Result() : IDCANCEL;
  }
  std::function<void(CDropRuleDlg&)> script;
};

class DropRuleCommandTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    RememberDropRule(dlg.GameFolder(), std::nullopt);
    AddDropTable(4, 1, {{"金创药", 500}, {"短剑", 20}, {"长剑", 600}});
  }
  void TearDown() override {
    RememberDropRule(dlg.GameFolder(), std::nullopt);
    ViewTest::TearDown();
  }
  // Chooses entry `kind` (0 未设定, 1 各自判定, 2 只掉一件, 3 按权重) with N `n`, then 确定.
  void Choose(int kind, const std::string& n) {
    runner.script = [&](CDropRuleDlg& rule) {
      rule.m_kind.SetCurSel(kind);
      rule.OnSelchangeRuleKind();
      rule.m_n.SetWindowText(n);
      rule.OnOK();
    };
    dlg.OnDropRule();
  }

  RuleDialogRunner runner;
};

TEST_F(DropRuleCommandTest, without_a_rule_the_drop_table_shows_its_numbers_only) {
  dlg.ShowDropTable(4);
  ASSERT_EQ(dlg.m_dropInfo.Columns().size(), 2u);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"金创药", "500"}, {"短剑", "20"}, {"长剑", "600"}}));
  EXPECT_FALSE(dlg.DropRuleInUse().has_value());
}

TEST_F(DropRuleCommandTest, a_rule_chosen_adds_the_chance_column_at_once_and_is_kept_for_the_folder) {
  dlg.ShowDropTable(4);
  Choose(2, "1000");
  ASSERT_EQ(dlg.m_dropInfo.Columns().size(), 3u);
  EXPECT_EQ(Utf8(dlg.m_dropInfo.Columns()[2].heading), "几率");
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"金创药", "500", "50.0%  约 1/2"},
                                            {"短剑", "20", "2.00%  约 1/50"},
                                            {"长剑", "600", "48.0%  约 1/2"}}));
  ASSERT_TRUE(dlg.DropRuleInUse().has_value());
  EXPECT_EQ(DropRuleText(*dlg.DropRuleInUse()), "one/1000");
  // Another look at a table reads it by the rule kept; the dialog opens on it.
  dlg.ShowDropTable(4);
  EXPECT_EQ(dlg.m_dropInfo.Columns().size(), 3u);
  CDropRuleDlg again(dlg.DropRuleInUse());
  again.CreateHeadless();
  EXPECT_EQ(again.m_kind.GetCurSel(), 2);
  EXPECT_EQ(again.m_n.GetWindowText(), "1000");
  // 未设定: back to the numbers only.
  Choose(0, "1000");
  EXPECT_EQ(dlg.m_dropInfo.Columns().size(), 2u);
  EXPECT_EQ(dlg.m_dropInfo.Rows(), GbkRows({{"金创药", "500"}, {"短剑", "20"}, {"长剑", "600"}}));
  EXPECT_FALSE(dlg.DropRuleInUse().has_value());
}

TEST_F(DropRuleCommandTest, weighted_needs_no_n_and_a_bad_n_keeps_the_dialog_open) {
  Choose(1, "0");
  EXPECT_EQ(messages.Texts().size(), 1u);
  EXPECT_FALSE(dlg.DropRuleInUse().has_value());
  Choose(3, "");
  ASSERT_TRUE(dlg.DropRuleInUse().has_value());
  EXPECT_EQ(DropRuleText(*dlg.DropRuleInUse()), "weighted");
  dlg.ShowDropTable(4);
  EXPECT_EQ(Utf8(dlg.m_dropInfo.GetItemText(1, 2)), "1.79%  约 1/56");
}

TEST_F(DropRuleCommandTest, farm_needs_a_rule_and_an_item_then_ranks_and_leads_to_the_source) {
  AddCharacter("山贼", 1, {{"drop", "4"}});
  AddCharacter("狼", 2, {{"drop", "5"}});
  AddDropTable(5, 2, {{"金创药", 100}});
  AddItem("金创药");
  g_dropOwners[4].insert(Gbk("山贼"));  // as the character reader files who drops from which table
  g_dropOwners[5].insert(Gbk("狼"));
  dlg.OnFarm();
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_NE(Utf8(messages.Texts()[0]).find("掉落规则"), std::string::npos);
  Choose(1, "1000");
  dlg.OnFarm();  // no item chosen yet
  ASSERT_EQ(messages.Texts().size(), 2u);
  EXPECT_NE(Utf8(messages.Texts()[1]).find("请先选择一个物品"), std::string::npos);
  dlg.ShowItemAndSources(Gbk("金创药"));
  dlg.OnFarm();
  ASSERT_NE(dlg.m_farmDlg, nullptr);
  CFarmDlg& farm = *dlg.m_farmDlg;
  EXPECT_EQ(Utf8(farm.GetDlgItemText(IDC_FARM_CAPTION)),
            "金创药（掉落规则 independent/1000）：2 处可得，按每次的几率排列");
  ASSERT_EQ(farm.m_farmList.GetItemCount(), 2);
  EXPECT_EQ(Utf8(farm.m_farmList.GetItemText(0, 0)), "角色 山贼");
  EXPECT_EQ(Utf8(farm.m_farmList.GetItemText(0, 1)), "50.0%  约 1/2");
  EXPECT_EQ(farm.m_farmList.GetItemText(0, 2), "4");
  EXPECT_EQ(Utf8(farm.m_farmList.GetItemText(1, 0)), "角色 狼");
  // A double-click shows the character in the main window.
  farm.m_farmList.SetSelectionMark(1);
  farm.OnDblclkFarmList();
  std::string shown;
  dlg.m_characterList.GetText(dlg.m_characterList.GetCurSel(), shown);
  EXPECT_EQ(Utf8(shown), "狼");
}

TEST_F(DropRuleCommandTest, item_sources_say_each_sources_chance_only_under_a_rule) {
  AddCharacter("山贼", 1, {{"drop", "4"}});
  AddItem("金创药");
  g_dropOwners[4].insert(Gbk("山贼"));
  dlg.ShowItemAndSources(Gbk("金创药"));
  dlg.OnItemSources();
  ASSERT_NE(dlg.m_itemSourcesDlg, nullptr);
  ASSERT_EQ(dlg.m_itemSourcesDlg->m_sourceTree.GetCount(), 1u);
  const std::string plain = Utf8(dlg.m_itemSourcesDlg->m_sourceTree.GetItemText(1));
  EXPECT_EQ(plain.find("得到"), std::string::npos) << plain;
  Choose(1, "1000");
  dlg.OnItemSources();  // the open window shows the item again, under the rule now
  EXPECT_EQ(Utf8(dlg.m_itemSourcesDlg->m_sourceTree.GetItemText(1)), plain + "  得到金创药 50.0%  约 1/2");
}

TEST_F(DropRuleCommandTest, under_a_rule_the_items_sources_are_ranked_with_their_chance_and_still_lead_to_them) {
  AddCharacter("山贼", 1, {{"drop", "4"}});
  AddCharacter("狼", 2, {{"drop", "5"}});
  AddDropTable(5, 2, {{"金创药", 900}});
  AddItem("金创药");
  g_dropOwners[4].insert(Gbk("山贼"));
  g_dropOwners[5].insert(Gbk("狼"));
  dlg.ShowItemAndSources(Gbk("金创药"));
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"山贼", "狼"}));  // by drop id, as always
  Choose(1, "1000");
  dlg.ShowItemAndSources(Gbk("金创药"));
  EXPECT_EQ(dlg.m_dropCharacterList.Entries(), GbkEntries({"狼  90.0%  约 1/1", "山贼  50.0%  约 1/2"}));
  dlg.m_dropCharacterList.SetCurSel(1);
  dlg.OnDblclkDropCharacterList();
  EXPECT_TRUE(messages.Texts().empty());
  std::string shown;
  dlg.m_characterList.GetText(dlg.m_characterList.GetCurSel(), shown);
  EXPECT_EQ(Utf8(shown), "山贼");
}

}  // namespace
}  // namespace tavrel::test
