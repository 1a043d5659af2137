#include "resources/resources.h"
#include "tavrel_commit.h"
#include "tavrel_version.h"

namespace tavrel {

namespace {

using namespace style;
using K = ControlKind;

constexpr UINT kListBox = kVisible | kBorder | kVScroll | kTabStop | kNotify | kNoIntegralHeight | kDisableNoScroll;
constexpr UINT kListView = kVisible | kReport | kBorder | kTabStop;
constexpr UINT kSearchEdit = kVisible | kBorder | kTabStop;  // no automatic horizontal scrolling
constexpr UINT kButton = kVisible | kTabStop;
constexpr UINT kInputField = kVisible | kBorder | kTabStop | kNumber | kAutoHScroll;
// A result: read in the window's normal colours, selectable and copyable, reached with Tab.
constexpr UINT kResultField = kVisible | kBorder | kTabStop | kAutoHScroll | kReadOnly;
constexpr UINT kDropDown = kVisible | kDropDownList | kVScroll | kTabStop;

}  // namespace

const DialogTemplate& MainDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_TAVREL_DIALOG,
      "Kesmark掉落查询Ver" TAVREL_VERSION " -Vennor-",
      "MS Shell Dlg",
      9,
      672,
      309,
      kPopup | kVisible | kCaption | kSysMenu | kMinimizeBox | kMaximizeBox | kThickFrame | kAppWindow,
      IDR_MENU,
      // The six lists share the growth of the window: the character list, the item list, the dropping
      // characters and the lucky bags 14% each, the character detail and the drop table 22% each.
      // Anchors: {move right, move down, grow wider, grow taller}, in percent of the growth.
      {
          {IDC_DROP_ID_LIST, K::ListBox, "", 254, 11, 41, 12, kListBox, {36, 0, 0, 0}},
          {IDC_DROP_INFO, K::ListView, "", 217, 25, 161, 276, kListView, {36, 0, 22, 100}},
          {IDC_STATUS_GROUP,
           K::GroupBox,
           "尚未选择角色：双击角色列表中的角色，查看它的属性、出现地点和掉落",
           0,
           0,
           383,
           304,
           kVisible,
           {0, 0, 58, 100}},
          {IDC_CHARACTER_LIST, K::ListBox, "", 5, 25, 91, 276, kListBox, {0, 0, 14, 100}},
          {IDC_CHARACTER_SEARCH_EDIT, K::Edit, "", 483, 7, 57, 13, kSearchEdit, {72, 0, 14, 0}},
          {IDC_CHARACTER_SEARCH, K::PushButton, "搜索角色", 542, 7, 34, 13, kButton, {86, 0, 0, 0}},
          {IDC_ITEM_SEARCH_EDIT, K::Edit, "", 388, 7, 56, 13, kSearchEdit, {58, 0, 14, 0}},
          {IDC_ITEM_SEARCH, K::PushButton, "搜索物品", 444, 7, 34, 13, kButton, {72, 0, 0, 0}},
          {IDC_ITEM_LIST, K::ListBox, "", 387, 50, 92, 250, kListBox, {58, 0, 14, 100}},
          {IDC_DROP_CHARACTER_LIST, K::ListBox, "", 483, 33, 92, 267, kListBox, {72, 0, 14, 100}},
          {-1, K::GroupBox, "", 384, 0, 287, 304, kVisible, {58, 0, 42, 100}},
          {IDC_LUCKY_BAG_LIST, K::ListBox, "", 580, 33, 88, 267, kListBox, {86, 0, 14, 100}},
          {-1, K::Static, "掉落福袋：", 580, 21, 35, 8, kVisible, {86, 0, 0, 0}},
          {-1, K::Static, "掉落角色：", 483, 21, 35, 8, kVisible, {72, 0, 0, 0}},
          {-1, K::Static, "物品名称：", 388, 39, 35, 8, kVisible, {58, 0, 0, 0}},
          {IDC_BASIC_INFO, K::ListView, "", 96, 25, 121, 276, kListView, {14, 0, 22, 100}},
          {-1, K::Static, "角色列表：", 5, 15, 35, 8, kVisible},
          {-1, K::Static, "基本信息：", 97, 15, 35, 8, kVisible, {14, 0, 0, 0}},
          {-1, K::Static, "掉落信息：", 218, 15, 35, 8, kVisible, {36, 0, 0, 0}},
          {IDC_TYPE_FILTER, K::ComboBox, "", 388, 24, 56, 101, kDropDown, {58, 0, 14, 0}},
          {IDC_FILTER, K::PushButton, "筛选", 444, 23, 34, 13, kButton, {72, 0, 0, 0}},
      },
      {
          // Every entry has its mnemonic: Alt and the letter, or F10 (or Alt) and the arrow keys.
          {ID_OPEN_FOLDER, "打开文件夹(&O)...", false, false, {}},
          {ID_LOAD_ALL, "分析文件(&L)", false, false, {}},
          {ID_FORMULA_CALC, "公式计算(&C)", false, false, {}},
          {ID_ITEM_SOURCES, "物品来源(&S)", false, false, {}},
          {ID_FARM, "哪里刷(&F)", false, false, {}},
          {ID_DATA_CHECK, "数据检查(&K)", false, false, {}},
          {ID_DROP_RULE, "掉落规则(&R)...", false, false, {}},
          {ID_VERSION_DIFF, "比较版本(&V)...", false, false, {}},
          {ID_EXPORT_SITE, "导出网页(&W)...", false, false, {}},
          {ID_EXPORT_TABLES, "导出表格(&T)...", false, false, {}},
          {0, "帮助(&H)", false, false, {{ID_APP_ABOUT, "关于 Tavrel(&A)...", false, false, {}}}},
      },
      500,  // the lists shrink with the window down to about two thirds of their width
      160,
      // Tab: the character panel left to right, then the item panel top to bottom, left to right.
      {IDC_CHARACTER_LIST, IDC_BASIC_INFO, IDC_DROP_ID_LIST, IDC_DROP_INFO, IDC_ITEM_SEARCH_EDIT, IDC_ITEM_SEARCH,
       IDC_CHARACTER_SEARCH_EDIT, IDC_CHARACTER_SEARCH, IDC_TYPE_FILTER, IDC_FILTER, IDC_ITEM_LIST,
       IDC_DROP_CHARACTER_LIST, IDC_LUCKY_BAG_LIST}};
  return dialog;
}

// The About box's credit: the version, and the commit built from or that none is known.
#define TAVREL_ABOUT_CREDIT "Tavrel " TAVREL_VERSION "，2026 年 Tavrel 开发组\n献给每一位在战场上收集宝物的玩家\n"
constexpr const char* kAboutCredit = sizeof(TAVREL_COMMIT) > 1 ? TAVREL_ABOUT_CREDIT "提交 " TAVREL_COMMIT
                                                               : TAVREL_ABOUT_CREDIT "源码包构建，无提交记录";
#undef TAVREL_ABOUT_CREDIT

const DialogTemplate& AboutDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_ABOUTBOX,
      "关于 Tavrel",
      "MS Shell Dlg",
      9,
      179,
      71,
      kPopup | kCaption | kSysMenu | kModalFrame,
      0,
      {
          {-1, K::Static, kAboutCredit, 26, 14, 114, 27, kVisible},
          {static_cast<int>(IDOK), K::DefPushButton, "确定", 129, 57, 50, 14, kVisible | kTabStop},
      },
      {},  // no menu
      0,
      0,
      {}};
  return dialog;
}

const DialogTemplate& CalculatorDialogTemplate() {
  // One control a line, in reading (and tab) order: the first field has the focus when the
  // dialog opens. Result fields are wide enough for the longest result their formula gives.
  // clang-format off
  static const DialogTemplate dialog{
      IDD_EQUIPMENT_CALC,
      "公式计算",
      "MS Shell Dlg",
      8,
      298,
      241,
      kPopup | kCaption | kSysMenu | kModalFrame,
      0,
      {
          {-1, K::GroupBox, "武器加持", 3, 1, 285, 52, kVisible},
          {-1, K::Static, "等级", 10, 17, 17, 8, kVisible},
          {-1, K::Static, "加持", 62, 18, 17, 8, kVisible},
          {-1, K::Static, "攻击加持+", 156, 18, 38, 8, kVisible},
          {IDC_WEAPON_LEVEL, K::Edit, "", 10, 29, 40, 14, kInputField},
          {IDC_WEAPON_ENHANCE, K::Edit, "", 62, 29, 40, 14, kInputField},
          {IDC_WEAPON_CALC, K::DefPushButton, "计算", 108, 29, 40, 14, kButton},
          {IDC_WEAPON_ATTACK, K::Edit, "", 156, 29, 64, 14, kResultField},
          {-1, K::GroupBox, "防具加持", 3, 59, 285, 52, kVisible},
          {-1, K::Static, "等级", 9, 71, 17, 8, kVisible},
          {-1, K::Static, "加持", 61, 71, 17, 8, kVisible},
          {-1, K::Static, "防御+", 155, 71, 22, 8, kVisible},
          {-1, K::Static, "HP+", 199, 71, 15, 8, kVisible},
          {IDC_ARMOR_LEVEL, K::Edit, "", 9, 84, 40, 14, kInputField},
          {IDC_ARMOR_ENHANCE, K::Edit, "", 61, 84, 40, 14, kInputField},
          {IDC_ARMOR_CALC, K::PushButton, "计算", 107, 84, 40, 14, kButton},
          {IDC_ARMOR_DEFENSE, K::Edit, "", 155, 84, 40, 14, kResultField},
          {IDC_ARMOR_HP, K::Edit, "", 199, 84, 64, 14, kResultField},
          {-1, K::GroupBox, "命疗计算", 3, 117, 285, 94, kVisible},
          {-1, K::Static, "职业", 9, 132, 17, 8, kVisible},
          {-1, K::Static, "智力", 103, 131, 17, 8, kVisible},
          {-1, K::Static, "精神", 149, 131, 17, 8, kVisible},
          {-1, K::Static, "攻击加持+", 191, 132, 38, 8, kVisible},
          {-1, K::Static, "命疗熟练等级", 236, 133, 49, 8, kVisible},
          {IDC_HEAL_JOB, K::ComboBox, "", 7, 143, 95, 30, kDropDown},
          {IDC_HEAL_INTELLIGENCE, K::Edit, "", 104, 142, 40, 14, kInputField},
          {IDC_HEAL_SPIRIT, K::Edit, "", 147, 142, 40, 14, kInputField},
          {IDC_HEAL_ATTACK, K::Edit, "", 190, 142, 40, 14, kInputField},
          {IDC_HEAL_SKILL, K::ComboBox, "", 236, 143, 48, 30, kDropDown},
          {IDC_HEALING_CALC, K::PushButton, "计算", 97, 160, 50, 14, kButton},
          {-1, K::Static, "命疗术", 10, 179, 25, 8, kVisible},
          {-1, K::Static, "强命疗术", 78, 179, 33, 8, kVisible},
          {-1, K::Static, "命疗结界", 146, 179, 33, 8, kVisible},
          {-1, K::Static, "唯心术", 214, 179, 25, 8, kVisible},
          {IDC_HEAL_FIRST_RESULT, K::Edit, "", 10, 192, 64, 14, kResultField},
          {IDC_HEAL_FIRST_RESULT + 1, K::Edit, "", 78, 192, 64, 14, kResultField},
          {IDC_HEAL_FIRST_RESULT + 2, K::Edit, "", 146, 192, 64, 14, kResultField},
          {IDC_HEAL_FIRST_RESULT + 3, K::Edit, "", 214, 192, 64, 14, kResultField},
      },
      {},  // no menu
      0,
      0,
      {}};
  // clang-format on
  return dialog;
}

}  // namespace tavrel
