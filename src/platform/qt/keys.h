#pragma once
// Qt keys as the virtual-key codes that a dialog's PreTranslateMessage reads.
#include <QKeyEvent>

#include "platform/win_types.h"

namespace tavrel {

// The virtual-key code of `key`, or 0 for a key without one here.
WPARAM VirtualKeyOf(int key);

}  // namespace tavrel
