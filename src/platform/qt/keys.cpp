/*
 * Translates a Qt key number into a virtual-key code, by arithmetic for the contiguous ranges and
 * by table lookup for the rest.
 */
#include "platform/qt/keys.h"

namespace tavrel {

namespace {

struct KeyCode {
  int key;
  WPARAM virtualKey;
};

// Several Qt keys share a code, so the mapping cannot be reversed: Qt reports Shift+Tab as
// Key_Backtab, which gives 0x09 just as Tab does.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},  {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, 0x10},   {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},
};

}  // namespace

WPARAM VirtualKeyOf(int key) {
  // Digits and letters are their upper-case ASCII codes; F1 to F24 follow 0x70.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
    return static_cast<WPARAM>(key);
  }
  // F5 gives 0x70 + 4 = 0x74. F25 and above fall through to the table and end as 0.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WPARAM>(0x70 + (key - Qt::Key_F1));
  for (const KeyCode& code : kKeyCodes) {
    if (code.key == key) return code.virtualKey;
  }
  return 0;
}

}  // namespace tavrel
