// PLACEHOLDER so the tree links while the views are written; the views' author deletes this file.
#include "app/tavrel_dlg.h"
void CTavrelDlg::OnDblclkCharacterList() {}
void CTavrelDlg::OnDblclkDropCharacterList() {}
void CTavrelDlg::ShowDropTable(int32_t) {}
void CTavrelDlg::OnDblclkDropTableList() {}
void CTavrelDlg::OnDblclkLuckyBagList() {}
void CTavrelDlg::OnSearchCharacter() {}
void CTavrelDlg::OnDblclkItemList() {}
void CTavrelDlg::ShowItemDetail(const std::string&) {}
void CTavrelDlg::OnSearchItem() {}
void CTavrelDlg::OnFilterItems() {}
