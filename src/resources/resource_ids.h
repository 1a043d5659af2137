#pragma once
// Every resource and control id of the program, in one place: the templates, the dialogs, the
// tests and the window program's tour all name them from here.
#include "platform/win_types.h"

namespace tavrel {

// Resources.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDS_ABOUTBOX = 101;
constexpr UINT IDD_TAVREL_DIALOG = 102;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_MENU = 130;
constexpr UINT IDD_EQUIPMENT_CALC = 132;
constexpr UINT IDD_ITEM_SOURCES = 140;
constexpr UINT IDD_DATA_CHECK = 141;
constexpr UINT IDD_VERSION_DIFF = 142;
constexpr UINT IDD_DROP_RULE = 143;
constexpr UINT IDD_FARM = 144;

// The About entry of the system menu.
constexpr UINT IDM_ABOUTBOX = 0x0010;

// Menu commands of the main window (menu 130).
constexpr UINT ID_LOAD_ALL = 32771;
constexpr UINT ID_FORMULA_CALC = 32772;
constexpr UINT ID_OPEN_FOLDER = 32774;
constexpr UINT ID_APP_ABOUT = 0xE140;    // 帮助 > 关于 Tavrel(&A)...
constexpr UINT ID_ITEM_SOURCES = 32790;  // "物品来源"
constexpr UINT ID_DATA_CHECK = 32791;    // "数据检查"
constexpr UINT ID_VERSION_DIFF = 32792;  // "比较版本..."
constexpr UINT ID_EXPORT_SITE = 32793;   // "导出网页..."
constexpr UINT ID_EXPORT_TABLES = 32794;  // "导出表格..."
constexpr UINT ID_DROP_RULE = 32795;      // "掉落规则..."
constexpr UINT ID_FARM = 32796;           // "哪里刷"
// Keys of the main window with no menu entry of their own.
constexpr UINT ID_FIND_ITEM = 32797;       // Ctrl+F: the item search's text
constexpr UINT ID_FIND_CHARACTER = 32798;  // Ctrl+Shift+F: the character search's text
constexpr UINT ID_QUIT = 32799;            // Ctrl+Q: closes the window, as its close button does

// Controls of the main window (template 102).
enum MainControlId : int {
  IDC_DROP_ID_LIST = 1000,
  IDC_DROP_INFO = 1002,
  IDC_STATUS_GROUP = 1003,
  IDC_CHARACTER_LIST = 1005,
  IDC_CHARACTER_SEARCH_EDIT = 1006,
  IDC_CHARACTER_SEARCH = 1007,
  IDC_ITEM_SEARCH_EDIT = 1008,
  IDC_ITEM_SEARCH = 1009,
  IDC_ITEM_LIST = 1010,
  IDC_DROP_CHARACTER_LIST = 1011,
  IDC_LUCKY_BAG_LIST = 1012,
  IDC_FILTER = 1013,
  IDC_BASIC_INFO = 1014,
  IDC_TYPE_FILTER = 1019,
};

// Controls of the calculator (template 132). Its ids overlap the main window's: each template
// has its own.
enum CalculatorControlId : int {
  IDC_WEAPON_CALC = 1015,
  IDC_ARMOR_CALC = 1016,
  IDC_HEALING_CALC = 1021,
  IDC_WEAPON_LEVEL = 1017,
  IDC_WEAPON_ENHANCE = 1007,
  IDC_WEAPON_ATTACK = 1008,  // result
  IDC_ARMOR_LEVEL = 1009,
  IDC_ARMOR_ENHANCE = 1010,
  IDC_ARMOR_DEFENSE = 1011,  // result
  IDC_ARMOR_HP = 1012,       // result
  IDC_HEAL_JOB = 1018,
  IDC_HEAL_SKILL = 1020,
  IDC_HEAL_INTELLIGENCE = 1013,
  IDC_HEAL_SPIRIT = 1014,
  IDC_HEAL_ATTACK = 1019,
  IDC_HEAL_FIRST_RESULT = 1022,  // 1022..1025, one result per healing spell
};

// Controls of the item sources dialog (template 140) and the data check dialog (template 141).
enum CrossReferenceControlId : int {
  IDC_SOURCE_CAPTION = 1100,
  IDC_SOURCE_TREE = 1101,
  IDC_FINDING_COUNTS = 1102,
  IDC_FINDING_LIST = 1103,
  IDC_FINDING_KIND = 1104,
};

// Controls of the version comparison dialog (template 142).
enum VersionDiffControlId : int {
  IDC_DIFF_CAPTION = 1110,
  IDC_DIFF_FILTER_EDIT = 1111,
  IDC_DIFF_FILTER = 1112,
  IDC_DIFF_LIST = 1113,
  IDC_DIFF_COPY = 1114,
  IDC_RULE_KIND = 1120,     // the drop rule dialog (template 143): which rule
  IDC_RULE_N = 1121,        // its N
  IDC_RULE_NOTE = 1122,     // what the rule chosen means
  IDC_FARM_CAPTION = 1123,  // "哪里刷" (template 144): the item and the rule
  IDC_FARM_LIST = 1124,     // the places ranked
};

}  // namespace tavrel
