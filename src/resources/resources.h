#pragma once
// The program's resources: dialog templates, menu, string table, icon.
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/menu.h"
#include "platform/win_types.h"

// Resource ids.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDS_ABOUTBOX = 101;
constexpr UINT IDD_TAVREL_DIALOG = 102;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_MENU = 130;
constexpr UINT IDD_EQUIPMENT_CALC = 132;
constexpr UINT IDM_ABOUTBOX = 0x0010;

// Menu commands of the main window.
constexpr UINT ID_LOAD_ALL = 32771;
constexpr UINT ID_FORMULA_CALC = 32772;

const DialogTemplate& MainDialogTemplate();        // 102
const DialogTemplate& AboutDialogTemplate();       // 100
const DialogTemplate& CalculatorDialogTemplate();  // 132

// The entries of a menu resource (130: the main window's menu bar).
const std::vector<MenuEntry>& MenuResource(UINT id);

// A string of the string table, in GBK; empty when the table has none.
std::string LoadStringResource(UINT id);

// Icon resource 128: one 64 x 64 image, 32 bits per pixel. Null for an unknown id.
HICON LoadIconResource(UINT id);
