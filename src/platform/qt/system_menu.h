#pragma once
// The system menu that the platform offers itself, where the window system has none a program can
// extend: the window's own commands (restore, move, size, minimise, maximise, close), then the
// entries the dialog appended to GetSystemMenu().
#include <QMenu>
#include <functional>

#include "platform/dialog.h"

namespace tavrel {

// The window's state, which decides the window commands that apply.
enum class WindowShown { Normal, Minimized, Maximized };

// The entries for `dialog`'s window, in order: a command the window cannot take now is greyed.
CMenu SystemMenuEntries(CDialog& dialog, WindowShown shown);

// A menu of those entries; choosing one calls `choose` with its command id.
QMenu* CreateSystemMenu(CDialog& dialog, WindowShown shown, QWidget* parent, std::function<void(UINT)> choose);

}  // namespace tavrel
