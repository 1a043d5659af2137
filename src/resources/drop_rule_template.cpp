// The drop rule dialog: how the server reads a drop table's numbers, chosen per game folder.
#include "resources/resources.h"

namespace tavrel {

namespace {

using namespace style;
using K = ControlKind;

}  // namespace

const DialogTemplate& DropRuleDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_DROP_RULE,
      "掉落规则",
      "MS Shell Dlg",
      9,
      240,
      112,
      kPopup | kCaption | kSysMenu | kModalFrame,
      0,
      {
          {-1, K::Static, "掉落表的数字怎样读（数据本身不说明）：", 7, 7, 226, 10, kVisible},
          {-1, K::Static, "规则(&R)：", 7, 23, 40, 10, kVisible},
          {IDC_RULE_KIND, K::ComboBox, "", 50, 21, 110, 80, kVisible | kDropDownList | kVScroll | kTabStop},
          {-1, K::Static, "N(&N)：", 166, 23, 24, 10, kVisible},
          {IDC_RULE_N, K::Edit, "", 192, 21, 41, 13, kVisible | kBorder | kTabStop | kNumber | kAutoHScroll},
          {IDC_RULE_NOTE, K::Static, "", 7, 40, 226, 44, kVisible},
          {static_cast<int>(IDOK), K::DefPushButton, "确定", 129, 91, 50, 14, kVisible | kTabStop},
          {static_cast<int>(IDCANCEL), K::PushButton, "取消", 183, 91, 50, 14, kVisible | kTabStop},
      },
      {},  // no menu
      0,
      0,
      {}};
  return dialog;
}

// "哪里刷": where to get an item, ranked by chance, beside the main window.
const DialogTemplate& FarmDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_FARM,
      "哪里刷",
      "MS Shell Dlg",
      9,
      400,
      262,
      kPopup | kCaption | kSysMenu | kMinimizeBox | kMaximizeBox | kThickFrame,
      0,
      {
          {IDC_FARM_CAPTION, K::Static, "", 7, 7, 386, 10, kVisible, {0, 0, 100, 0}},
          {IDC_FARM_LIST, K::ListView, "", 7, 20, 386, 216, kVisible | kBorder | kTabStop | kReport, {0, 0, 100, 100}},
          {static_cast<int>(IDOK), K::DefPushButton, "关闭", 343, 241, 50, 14, kVisible | kTabStop, {100, 100, 0, 0}},
      },
      {},  // no menu
      0,
      0,
      {}};
  return dialog;
}

}  // namespace tavrel
