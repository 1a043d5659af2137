// PLACEHOLDER so the tree links while the load command is written; its author replaces this file.
#include "app/tavrel_dlg.h"
void CTavrelDlg::LoadAll() {}
void CTavrelDlg::LoadDropTables() {}
void CTavrelDlg::ClearStore() {}
