// The drop table view: one table's items and probabilities in list view 1002, reached by id, from
// the id list 1000 or from a lucky bag of list 1012.
#include "app/control_filling.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/drop_table_detail.h"
#include "views/store_lookup.h"
#include "views/text_replace.h"

void CTavrelDlg::ShowDropTable(int32_t id) {
  if (const DropTable* table = FindDropTable(id)) ShowDropTable(*table);
}

void CTavrelDlg::ShowDropTable(const DropTable& table) { ShowRows(m_dropInfo, DropTableRows(table)); }

void CTavrelDlg::OnDblclkDropTableList() {
  std::string text;
  if (!GetSelectedText(m_dropIdList, text)) return;
  ShowDropTable(ReadDecimal(text));
}

void CTavrelDlg::OnDblclkLuckyBagList() {
  std::string text;
  if (!GetSelectedText(m_luckyBagList, text)) return;
  const DropTable* table = LuckyBagDropTable(text);
  if (table == nullptr || m_dropIdList.SetCurSel(DropTablePosition(*table)) == LB_ERR) {
    ShowMessageBox(FillPlaceholder(tavrel::GbkText(kNoLuckyBagDropMessage), text));
    return;
  }
  ShowDropTable(*table);
}
