// "掉落规则...": the rule the game folder's drop tables are read by, kept per folder.
#include "app/drop_rule_dlg.h"
#include "app/tavrel_dlg.h"
#include "app/control_filling.h"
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

}  // namespace tavrel
