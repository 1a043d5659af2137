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
constexpr UINT kAppWindow = 1u << 21;  // has a taskbar button
}  // namespace style

struct ControlTemplate {
  int id = -1;  // -1: a control without id (labels, frames)
  ControlKind kind = ControlKind::Static;
  const char* captionUtf8 = "";
  int x = 0, y = 0, cx = 0, cy = 0;
  UINT style = 0;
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
};

}  // namespace tavrel
