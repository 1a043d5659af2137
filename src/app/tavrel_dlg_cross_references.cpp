// "物品来源" and "数据检查": where the item on show comes from, and what in the data is broken.
#include "app/control_filling.h"
#include "app/data_check_dlg.h"
#include "app/item_sources_dlg.h"
#include "app/tavrel_dlg.h"
#include "check/data_check.h"
#include "check/finding_target.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "views/store_lookup.h"

namespace tavrel {

void CTavrelDlg::OnItemSources() {
  std::string item = m_basicInfoItem;
  if (item.empty() && !GetSelectedText(m_itemList, item)) {
    ShowMessageBox(GbkText("请先选择一个物品：双击物品列表中的物品，或在其中选中一个。"));
    return;
  }
  if (m_itemSourcesDlg && m_itemSourcesDlg->IsModelessOpen()) {
    m_itemSourcesDlg->ShowSources(item);
    m_itemSourcesDlg->BringWindowToTop();
    return;
  }
  m_itemSourcesDlg = std::make_unique<CItemSourcesDlg>(
      item, [this](const std::string& name) { ShowCharacterNamed(name); }, this);
  m_itemSourcesDlg->Create();
}

void CTavrelDlg::OnDataCheck() {
  if (m_dataCheckDlg && m_dataCheckDlg->IsModelessOpen()) {
    m_dataCheckDlg->ShowFindings(CheckData(CurrentStore(), GameFolder()));
    m_dataCheckDlg->BringWindowToTop();
    return;
  }
  m_dataCheckDlg = std::make_unique<CDataCheckDlg>(
      CheckData(CurrentStore(), GameFolder()), [this](const Finding& finding) { ShowFinding(finding); }, this);
  m_dataCheckDlg->Create();
}

void CTavrelDlg::ShowCharacterNamed(const std::string& name) {
  const int index = m_characterList.FindStringExact(name);
  if (index == LB_ERR) return;
  ShowCharacterAt(index);
}

void CTavrelDlg::ShowCharacterAt(int position) {
  if (m_characterList.SetCurSel(position) == LB_ERR) return;
  OnDblclkCharacterList();
}

void CTavrelDlg::ShowFinding(const Finding& finding) {
  const FindingTarget target = ResolveFinding(CurrentStore(), finding);
  switch (target.kind) {
    case FindingTarget::Kind::Character: ShowCharacterAt(static_cast<int>(target.characterPosition)); break;
    case FindingTarget::Kind::Item: ShowItemAndSources(target.itemName); break;
    case FindingTarget::Kind::DropTable:
      if (const DropTable* table = FindDropTable(CurrentStore(), target.dropId)) {
        m_dropIdList.SetCurSel(DropTablePosition(CurrentStore(), *table));
        ShowDropTable(*table);
      }
      break;
    case FindingTarget::Kind::None: break;
  }
}

}  // namespace tavrel
