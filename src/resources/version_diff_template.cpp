// The version comparison dialog: the changes between an older version of the data and the one
// loaded, under a filter field, with a button that copies the selected lines.
#include "resources/resources.h"

namespace tavrel {

namespace {

using namespace style;
using K = ControlKind;

// Named apart from the other template files': a unity build compiles them together.
// A tool window beside the main window: resizable, the list taking the space.
constexpr UINT kDiffDialog = kPopup | kCaption | kSysMenu | kMinimizeBox | kMaximizeBox | kThickFrame;
constexpr UINT kDiffView = kVisible | kBorder | kTabStop;
constexpr UINT kDiffButton = kVisible | kTabStop;

}  // namespace

const DialogTemplate& VersionDiffDialogTemplate() {
  static const DialogTemplate dialog{
      IDD_VERSION_DIFF,
      "比较版本",
      "MS Shell Dlg",
      9,
      430,
      262,
      kDiffDialog,
      0,
      {
          // the two versions, the count
          {IDC_DIFF_CAPTION, K::Static, "", 7, 5, 416, 18, kVisible, {0, 0, 100, 0}},
          {-1, K::Static, "筛选：", 7, 28, 24, 8, kVisible},
          {IDC_DIFF_FILTER_EDIT, K::Edit, "", 32, 26, 200, 12, kVisible | kBorder | kTabStop | kAutoHScroll,
           {0, 0, 100, 0}},
          {IDC_DIFF_FILTER, K::PushButton, "筛选", 236, 25, 40, 14, kDiffButton, {100, 0, 0, 0}},
          {IDC_DIFF_LIST, K::ListView, "", 7, 43, 416, 193, kDiffView | kReport, {0, 0, 100, 100}},
          {IDC_DIFF_COPY, K::PushButton, "复制", 7, 241, 50, 14, kDiffButton, {0, 100, 0, 0}},
          {static_cast<int>(IDOK), K::DefPushButton, "关闭", 373, 241, 50, 14, kDiffButton, {100, 100, 0, 0}},
      },
      {},
      0,
      0,
      {}};
  return dialog;
}

}  // namespace tavrel
