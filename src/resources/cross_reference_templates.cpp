// The two cross-reference dialogs: an item's sources as a tree, the data check's findings.
#include "resources/resources.h"

namespace tavrel {

namespace {

using namespace style;
using K = ControlKind;

constexpr UINT kDialog = kPopup | kCaption | kSysMenu | kModalFrame;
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
          {IDC_SOURCE_CAPTION, K::Static, "", 7, 7, 346, 10, kVisible},
          {IDC_SOURCE_TREE, K::TreeView, "", 7, 20, 346, 216, kView},
          {static_cast<int>(IDOK), K::DefPushButton, "关闭", 303, 241, 50, 14, kVisible | kTabStop},
      }};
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
          {IDC_FINDING_COUNTS, K::Static, "", 7, 5, 416, 18, kVisible},  // two lines of counts
          {IDC_FINDING_LIST, K::ListView, "", 7, 26, 416, 210, kView | kReport},
          {static_cast<int>(IDOK), K::DefPushButton, "关闭", 373, 241, 50, 14, kVisible | kTabStop},
      }};
  return dialog;
}

}  // namespace tavrel
