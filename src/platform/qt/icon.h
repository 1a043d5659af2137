#pragma once
// An icon image of the program's resources as a Qt icon.
#include <QIcon>

#include "platform/win_types.h"

namespace tavrel {

QIcon QIconFromIcon(HICON icon);  // an empty icon for null

}  // namespace tavrel
