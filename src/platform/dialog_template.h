#pragma once
// Dialog templates as data: every control's id, kind, caption, position, size and style, in
// template (tab) order. Positions and sizes are in dialog units.
#include <vector>

#include "platform/win_types.h"

namespace tavrel {

enum class ControlKind { ListBox, ListView, GroupBox, Edit, PushButton, DefPushButton, Static, ComboBox, TreeView };

// Styles, as far as the window program needs them.
namespace style {
constexpr UINT kVisible = 1u << 0;
constexpr UINT kBorder = 1u << 1;
constexpr UINT kTabStop = 1u << 2;
constexpr UINT kVScroll = 1u << 3;
constexpr UINT kDisabled = 1u << 4;
constexpr UINT kNotify = 1u << 5;            // list box: notifies double-clicks
constexpr UINT kNoIntegralHeight = 1u << 6;  // list box
constexpr UINT kDisableNoScroll = 1u << 7;   // list box: scroll bar shown disabled
constexpr UINT kReport = 1u << 8;            // list view: report mode
constexpr UINT kNumber = 1u << 9;            // edit: digits only
constexpr UINT kAutoHScroll = 1u << 10;      // edit: scrolls horizontally
constexpr UINT kDropDownList = 1u << 11;     // combo box: no typing
constexpr UINT kReadOnly = 1u << 12;         // edit: shows its text, selectable and copyable, not typed into
// Window styles of the dialog itself.
constexpr UINT kPopup = 1u << 16;
constexpr UINT kCaption = 1u << 17;
constexpr UINT kSysMenu = 1u << 18;
constexpr UINT kMinimizeBox = 1u << 19;
constexpr UINT kModalFrame = 1u << 20;
constexpr UINT kAppWindow = 1u << 21;   // has a taskbar button
constexpr UINT kThickFrame = 1u << 22;  // the user can resize it; its controls follow their anchors
constexpr UINT kMaximizeBox = 1u << 23;
}  // namespace style

// How a control follows a resizable dialog: the shares (in percent) of the dialog's growth beyond
// its template size by which the control moves right and down, and grows wider and taller. Shrunk
// below the template size (down to its smallest size), the control moves and shrinks the same way.
struct Anchor {
  unsigned char moveX = 0, moveY = 0, sizeX = 0, sizeY = 0;
};

struct ControlTemplate {
  int id = -1;  // -1: a control without id (labels, frames)
  ControlKind kind = ControlKind::Static;
  const char* captionUtf8 = "";
  int x = 0, y = 0, cx = 0, cy = 0;
  UINT style = 0;
  Anchor anchor{};  // only for a dialog with kThickFrame
};

// An entry of a dialog's menu bar: a command (id and caption), a separator, or a drop-down menu
// (a caption and entries of its own).
struct MenuItemTemplate {
  UINT id = 0;
  const char* captionUtf8 = "";
  bool separator = false;
  bool grayed = false;
  std::vector<MenuItemTemplate> items;  // a drop-down menu's entries; empty for a command
};

struct DialogTemplate {
  UINT id = 0;
  const char* captionUtf8 = "";
  const char* fontName = "MS Shell Dlg";
  int pointSize = 9;
  int cx = 0, cy = 0;
  UINT style = 0;
  UINT menuId = 0;  // 0: no menu
  std::vector<ControlTemplate> controls;
  std::vector<MenuItemTemplate> menu;  // the entries of menu `menuId`, in order
  // A resizable dialog's smallest size in dialog units (0: its template size). Smaller windows
  // scroll the controls.
  int minCx = 0, minCy = 0;
  // The controls' ids in the order Tab visits them (empty: the template's order).
  std::vector<int> tabOrder;
};

}  // namespace tavrel
