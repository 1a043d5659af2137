#pragma once
// The system menu that the platform offers itself, where the window system has none a program can
// extend: the window's own commands (restore, move, size, minimise, maximise, close), then the
// entries the dialog appended to GetSystemMenu().
#include <QMenu>
#include <functional>

#include "platform/dialog.h"

namespace tavrel {

// The entries for `dialog`'s window, in order; `minimized` says which window commands apply.
CMenu SystemMenuEntries(CDialog& dialog, bool minimized);

// A menu of those entries; choosing one calls `choose` with its command id.
QMenu* CreateSystemMenu(CDialog& dialog, bool minimized, QWidget* parent, std::function<void(UINT)> choose);

}  // namespace tavrel
