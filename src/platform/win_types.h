#pragma once
// The few plain types and constants that the dialog classes speak in. They live in namespace
// tavrel. Windows' own headers define several of these names as macros (TRUE, IDOK, VK_RETURN,
// SC_CLOSE ...), which no namespace keeps out: the macros are set aside while the names are
// declared here and restored after, so this header may come before or after <windows.h> and the
// names mean the same either way (the values are the same as the system's).
#include <cstdint>
#include <string>
#include <vector>

#pragma push_macro("TRUE")
#pragma push_macro("FALSE")
#pragma push_macro("IDOK")
#pragma push_macro("IDCANCEL")
#pragma push_macro("WM_KEYDOWN")
#pragma push_macro("VK_RETURN")
#pragma push_macro("VK_ESCAPE")
#pragma push_macro("SC_SIZE")
#pragma push_macro("SC_MOVE")
#pragma push_macro("SC_MINIMIZE")
#pragma push_macro("SC_MAXIMIZE")
#pragma push_macro("SC_RESTORE")
#pragma push_macro("SC_CLOSE")
#undef TRUE
#undef FALSE
#undef IDOK
#undef IDCANCEL
#undef WM_KEYDOWN
#undef VK_RETURN
#undef VK_ESCAPE
#undef SC_SIZE
#undef SC_MOVE
#undef SC_MINIMIZE
#undef SC_MAXIMIZE
#undef SC_RESTORE
#undef SC_CLOSE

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

#pragma pop_macro("TRUE")
#pragma pop_macro("FALSE")
#pragma pop_macro("IDOK")
#pragma pop_macro("IDCANCEL")
#pragma pop_macro("WM_KEYDOWN")
#pragma pop_macro("VK_RETURN")
#pragma pop_macro("VK_ESCAPE")
#pragma pop_macro("SC_SIZE")
#pragma pop_macro("SC_MOVE")
#pragma pop_macro("SC_MINIMIZE")
#pragma pop_macro("SC_MAXIMIZE")
#pragma pop_macro("SC_RESTORE")
#pragma pop_macro("SC_CLOSE")
