#pragma once
// Where a tool window opens: beside the window it serves, so that it covers none of what it
// updates there.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavrel {

// The top-left corner for a window of `size` (its frame included) opened for the window whose
// frame is `owner`, on a screen whose free area is `available`: right of the owner, else left,
// below or above it, where the screen has the room for the whole window; else, of those places
// pushed onto the screen and of the screen's corners, the one that covers the least of the owner
// (the first of them when two cover the same). A window larger than the screen starts at its
// top-left corner.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& available);

}  // namespace tavrel
