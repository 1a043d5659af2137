// No include guard: included at the start of each stand-in header's declarations, with
// platform/windows_macros_restore.h at their end.
//
// Windows' own headers (<windows.h>, <commctrl.h>) define some of the stand-in names as macros
// (TRUE, IDOK, SC_CLOSE, LB_ERR, MF_STRING, TVI_ROOT ...), which no namespace keeps out. Here they
// are set aside, so that the stand-ins are declared under their own names in namespace tavrel
// whether or not a Windows header came first; the restore header brings the macros back.
// Windows' A/W function macros (SetWindowText ...) are not set aside: a file that includes
// <windows.h> talks to the system and uses no stand-in class.
#pragma push_macro("TRUE")
#pragma push_macro("FALSE")
#pragma push_macro("IDOK")
#pragma push_macro("IDCANCEL")
#pragma push_macro("WM_KEYDOWN")
#pragma push_macro("VK_RETURN")
#pragma push_macro("VK_ESCAPE")
#pragma push_macro("SC_SIZE")
#pragma push_macro("SC_MOVE")
#pragma push_macro("SC_MINIMIZE")
#pragma push_macro("SC_MAXIMIZE")
#pragma push_macro("SC_RESTORE")
#pragma push_macro("SC_CLOSE")
#pragma push_macro("LB_ERR")
#pragma push_macro("CB_ERR")
#pragma push_macro("LVCFMT_LEFT")
#pragma push_macro("LVS_EX_GRIDLINES")
#pragma push_macro("LVS_EX_FULLROWSELECT")
#pragma push_macro("MF_STRING")
#pragma push_macro("MF_GRAYED")
#pragma push_macro("MF_SEPARATOR")
#pragma push_macro("TVE_EXPAND")
#pragma push_macro("TVI_ROOT")
#undef TRUE
#undef FALSE
#undef IDOK
#undef IDCANCEL
#undef WM_KEYDOWN
#undef VK_RETURN
#undef VK_ESCAPE
#undef SC_SIZE
#undef SC_MOVE
#undef SC_MINIMIZE
#undef SC_MAXIMIZE
#undef SC_RESTORE
#undef SC_CLOSE
#undef LB_ERR
#undef CB_ERR
#undef LVCFMT_LEFT
#undef LVS_EX_GRIDLINES
#undef LVS_EX_FULLROWSELECT
#undef MF_STRING
#undef MF_GRAYED
#undef MF_SEPARATOR
#undef TVE_EXPAND
#undef TVI_ROOT
