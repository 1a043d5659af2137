#pragma once
// The few plain types and constants that the dialog classes speak in, in namespace tavrel; where a
// Windows header defines one of these names as a macro, it is set aside while they are declared
// (windows_macros_aside.h).
#include <cstdint>
#include <string>
#include <vector>

// After every other include: Windows' macros of the names declared here are set aside until
// the end of this header.
#include "platform/windows_macros_aside.h"

namespace tavrel {

using BOOL = int;
using UINT = unsigned int;
using INT_PTR = intptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr INT_PTR IDOK = 1;
constexpr INT_PTR IDCANCEL = 2;

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr WPARAM VK_RETURN = 13;
constexpr WPARAM VK_ESCAPE = 27;

// System commands (the low four bits are the system's own).
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_RESTORE = 0xF120;
constexpr UINT SC_CLOSE = 0xF060;

class CWnd;

struct MSG {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  CWnd* hwnd = nullptr;  // the control that has the keyboard focus, if any
};

// An icon image: 32-bit ARGB pixels, row by row from the top.
struct Icon {
  int width = 0;
  int height = 0;
  const uint32_t* pixels = nullptr;
};
using HICON = const Icon*;

// Files dropped onto a window, the parameter of the drop message: their paths, UTF-8.
struct DroppedFiles {
  std::vector<std::string> pathsUtf8;
};
using HDROP = const DroppedFiles*;

}  // namespace tavrel

#include "platform/windows_macros_restore.h"
