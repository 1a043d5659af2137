// "掉落规则...": the rule the game folder's drop tables are read by, kept per folder.
#include "app/control_filling.h"
#include "app/drop_rule_dlg.h"
#include "app/farm_dlg.h"
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "views/lookups.h"
#include "views/store_lookup.h"

namespace tavrel {

std::optional<DropRule> CTavrelDlg::DropRuleInUse() const { return RememberedDropRule(GameFolder()); }

void CTavrelDlg::OnDropRule() {
  CDropRuleDlg dialog(DropRuleInUse(), this);
  if (dialog.DoModal() != IDOK) return;
  RememberDropRule(GameFolder(), dialog.Rule());
  // The drop table shown gains (or loses) its column of chances at once.
  const DropTable* shown = m_shownDropId ? FindDropTable(CurrentStore(), *m_shownDropId) : nullptr;
  if (m_dropInfo.GetItemCount() == 0) shown = nullptr;
  ShowDropChances(m_dropInfo, shown, dialog.Rule());
}

void CTavrelDlg::OnFarm() {
  const std::optional<DropRule> rule = DropRuleInUse();
  if (!rule) {
    ShowMessageBox(GbkText("数据没有说明掉落表的数字怎样读：请先在“掉落规则...”中选择这个游戏文件夹的规则。"));
    return;
  }
  std::string item = m_basicInfoItem;
  if (item.empty() && !GetSelectedText(m_itemList, item)) {
    ShowMessageBox(GbkText("请先选择一个物品：双击物品列表中的物品，或在其中选中一个。"));
    return;
  }
  if (m_farmDlg && m_farmDlg->IsModelessOpen()) {
    m_farmDlg->ShowFarm(item, *rule);
    m_farmDlg->BringWindowToTop();
    return;
  }
  m_farmDlg = std::make_unique<CFarmDlg>(
      item, *rule,
      [this](bool bag, const std::string& name) {
        if (!bag) return ShowCharacterNamed(name);
        // A bag: its drop table, as a double-click on it in the item detail shows it.
        const LuckyBagLookup found = LookUpLuckyBag(CurrentStore(), name);
        if (found.dropTable.table != nullptr && m_dropIdList.SetCurSel(found.dropTable.position) != LB_ERR) {
          ShowDropTable(found.dropTable);
        }
      },
      this);
  m_farmDlg->Create();
}

}  // namespace tavrel
