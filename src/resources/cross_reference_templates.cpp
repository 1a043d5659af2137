// The two cross-reference dialogs: an item's sources as a tree, the data check's findings.
#include "resources/resources.h"

namespace tavrel {

namespace {

using namespace style;
using K = ControlKind;

// Tool windows beside the main window: resizable, the list taking the space.
constexpr UINT kDialog = kPopup | kCaption | kSysMenu | kMinimizeBox | kMaximizeBox | kThickFrame;
constexpr UINT kView = kVisible | kBorder | kTabStop;

}  // namespace

const DialogTemplate& ItemSourcesDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_ITEM_SOURCES,
      "物品来源",
      "MS Shell Dlg",
      9,
      360,
      262,
      kDialog,
      0,
      {
          {IDC_SOURCE_CAPTION, K::Static, "", 7, 7, 346, 10, kVisible, {0, 0, 100, 0}},
          {IDC_SOURCE_TREE, K::TreeView, "", 7, 20, 346, 216, kView, {0, 0, 100, 100}},
          {static_cast<int>(IDOK), K::DefPushButton, "关闭", 303, 241, 50, 14, kVisible | kTabStop, {100, 100, 0, 0}},
      },
      {},  // no menu
      0,
      0,
      {}};
  return dialog;
}

const DialogTemplate& DataCheckDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_DATA_CHECK,
      "数据检查",
      "MS Shell Dlg",
      9,
      430,
      262,
      kDialog,
      0,
      {
          {IDC_FINDING_COUNTS, K::Static, "", 7, 5, 416, 18, kVisible, {0, 0, 100, 0}},  // two lines of counts
          {IDC_FINDING_LIST, K::ListView, "", 7, 26, 416, 210, kView | kReport, {0, 0, 100, 100}},
          // Which kind of finding the list shows: all, or one kind.
          {IDC_FINDING_KIND,
           K::ComboBox,
           "",
           7,
           241,
           160,
           120,
           kVisible | kDropDownList | kVScroll | kTabStop,
           {0, 100, 0, 0}},
          {static_cast<int>(IDOK), K::DefPushButton, "关闭", 373, 241, 50, 14, kVisible | kTabStop, {100, 100, 0, 0}},
      },
      {},  // no menu
      0,
      0,
      {}};
  return dialog;
}

}  // namespace tavrel
