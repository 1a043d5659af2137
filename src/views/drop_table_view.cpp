// The drop table view: one table's items and probabilities in list view 1002, reached by id, from
// the id list 1000 or from a lucky bag of list 1012.
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"
#include "views/text_replace.h"

void CTavrelDlg::ShowDropTable(int32_t id) {
  auto table = g_dropTables.find(id);
  if (table == g_dropTables.end()) return;
  m_dropInfo.DeleteAllItems();
  for (const DropEntry& entry : table->second.entries) {
    const int row = m_dropInfo.InsertItem(m_dropInfo.GetItemCount(), entry.name);
    m_dropInfo.SetItemText(row, 1, std::to_string(entry.probability));
  }
}

void CTavrelDlg::OnDblclkDropTableList() {
  std::string text;
  if (!GetSelectedText(m_dropIdList, text)) return;
  ShowDropTable(ReadDecimal(text));
}

void CTavrelDlg::OnDblclkLuckyBagList() {
  std::string text;
  if (!GetSelectedText(m_luckyBagList, text)) return;
  const ItemStruct* bag = FindFirstLuckyBag(text);
  auto table = (bag != nullptr && bag->dropId > 0) ? g_dropTables.find(bag->dropId) : g_dropTables.end();
  if (table == g_dropTables.end() || m_dropIdList.SetCurSel(DropTablePosition(table)) == LB_ERR) {
    ShowMessageBox(FillPlaceholder(tavrel::GbkText("未能找到 %s 的掉落（drop）信息！"), text));
    return;
  }
  OnDblclkDropTableList();
}
