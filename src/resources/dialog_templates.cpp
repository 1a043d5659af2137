#include "resources/resources.h"

namespace {

using namespace style;
using K = ControlKind;

constexpr UINT kListBox = kVisible | kBorder | kVScroll | kTabStop | kNotify | kNoIntegralHeight | kDisableNoScroll;
constexpr UINT kListView = kVisible | kReport | kBorder | kTabStop;
constexpr UINT kSearchEdit = kVisible | kBorder | kTabStop;  // no automatic horizontal scrolling
constexpr UINT kButton = kVisible | kTabStop;
constexpr UINT kInputField = kVisible | kBorder | kTabStop | kNumber | kAutoHScroll;
constexpr UINT kResultField = kInputField | kDisabled;
constexpr UINT kDropDown = kVisible | kDropDownList | kVScroll | kTabStop;

}  // namespace

const DialogTemplate& MainDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_TAVREL_DIALOG,
      "Kesmark掉落查询Ver1.7 -Vennor-",
      "MS Shell Dlg",
      9,
      672,
      309,
      kPopup | kVisible | kCaption | kSysMenu | kMinimizeBox | kModalFrame | kAppWindow,
      IDR_MENU,
      {
          {1000, K::ListBox, "", 254, 11, 41, 12, kListBox},
          {1002, K::ListView, "", 217, 25, 161, 276, kListView},
          {1003, K::GroupBox, "player = ?, player_line = ?, drop = ?, dropitem_line = ?", 0, 0, 383, 304, kVisible},
          {1005, K::ListBox, "", 5, 25, 91, 276, kListBox},
          {1006, K::Edit, "", 483, 7, 57, 13, kSearchEdit},
          {1007, K::PushButton, "搜索角色", 542, 7, 34, 13, kButton},
          {1008, K::Edit, "", 388, 7, 56, 13, kSearchEdit},
          {1009, K::PushButton, "搜索物品", 444, 7, 34, 13, kButton},
          {1010, K::ListBox, "", 387, 50, 92, 250, kListBox},
          {1011, K::ListBox, "", 483, 33, 92, 267, kListBox},
          {-1, K::GroupBox, "", 384, 0, 291, 304, kVisible},
          {1012, K::ListBox, "", 580, 33, 92, 267, kListBox},
          {-1, K::Static, "掉落福袋：", 580, 21, 35, 8, kVisible},
          {-1, K::Static, "掉落角色：", 483, 21, 35, 8, kVisible},
          {-1, K::Static, "物品名称：", 388, 39, 35, 8, kVisible},
          {1014, K::ListView, "", 96, 25, 121, 276, kListView},
          {-1, K::Static, "角色列表：", 5, 15, 35, 8, kVisible},
          {-1, K::Static, "基本信息：", 97, 15, 35, 8, kVisible},
          {-1, K::Static, "掉落信息：", 218, 15, 35, 8, kVisible},
          {1019, K::ComboBox, "", 388, 24, 56, 101, kDropDown},
          {1013, K::PushButton, "筛选", 444, 23, 34, 13, kButton},
      }};
  return dialog;
}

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
          {-1, K::Static, "Tavrel 1.7，2026 年 Tavrel 开发组\n献给每一位在战场上收集宝物的玩家", 26, 14, 114, 27, kVisible},
          {static_cast<int>(IDOK), K::DefPushButton, "确定", 129, 57, 50, 14, kVisible | kTabStop},
      }};
  return dialog;
}

const DialogTemplate& CalculatorDialogTemplate() {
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
          {1015, K::DefPushButton, "计算", 108, 29, 40, 14, kButton},
          {1016, K::PushButton, "计算", 107, 84, 40, 14, kButton},
          {1017, K::Edit, "", 10, 29, 40, 14, kInputField},
          {-1, K::Static, "等级", 10, 17, 17, 8, kVisible},
          {-1, K::Static, "加持", 62, 18, 17, 8, kVisible},
          {1007, K::Edit, "", 62, 29, 40, 14, kInputField},
          {1008, K::Edit, "", 156, 29, 40, 14, kResultField},
          {-1, K::Static, "攻击加持+", 156, 18, 38, 8, kVisible},
          {1009, K::Edit, "", 9, 84, 40, 14, kInputField},
          {-1, K::Static, "等级", 9, 71, 17, 8, kVisible},
          {-1, K::Static, "加持", 61, 71, 17, 8, kVisible},
          {1010, K::Edit, "", 61, 84, 40, 14, kInputField},
          {1011, K::Edit, "", 155, 84, 40, 14, kResultField},
          {-1, K::Static, "防御+", 155, 71, 22, 8, kVisible},
          {1012, K::Edit, "", 199, 84, 40, 14, kResultField},
          {-1, K::Static, "HP+", 199, 71, 15, 8, kVisible},
          {-1, K::GroupBox, "武器加持", 3, 1, 285, 52, kVisible},
          {-1, K::GroupBox, "防具加持", 3, 59, 285, 52, kVisible},
          {1018, K::ComboBox, "", 7, 143, 95, 30, kDropDown},
          {-1, K::GroupBox, "命疗计算", 3, 117, 285, 94, kVisible},
          {1013, K::Edit, "", 104, 142, 40, 14, kInputField},
          {1014, K::Edit, "", 147, 142, 40, 14, kInputField},
          {-1, K::Static, "职业", 9, 132, 17, 8, kVisible},
          {-1, K::Static, "智力", 103, 131, 17, 8, kVisible},
          {-1, K::Static, "精神", 149, 131, 17, 8, kVisible},
          {1019, K::Edit, "", 190, 142, 40, 14, kInputField},
          {-1, K::Static, "攻击加持+", 191, 132, 38, 8, kVisible},
          {1020, K::ComboBox, "", 236, 143, 48, 30, kDropDown},
          {-1, K::Static, "命疗熟练等级", 236, 133, 49, 8, kVisible},
          {1021, K::PushButton, "计算", 97, 160, 50, 14, kButton},
          {-1, K::Static, "命疗术", 45, 179, 25, 8, kVisible},
          {-1, K::Static, "强命疗术", 82, 179, 33, 8, kVisible},
          {-1, K::Static, "命疗结界", 130, 179, 33, 8, kVisible},
          {-1, K::Static, "唯心术", 177, 179, 25, 8, kVisible},
          {1022, K::Edit, "", 36, 192, 40, 14, kResultField},
          {1023, K::Edit, "", 82, 192, 40, 14, kResultField},
          {1024, K::Edit, "", 129, 192, 40, 14, kResultField},
          {1025, K::Edit, "", 175, 192, 40, 14, kResultField},
      }};
  return dialog;
}
