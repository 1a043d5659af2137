/*
 * Chooses where a window opens so that it hides little or nothing of its owner. PlaceBeside first
 * tries the four sides in order, each pushed onto the screen by OnScreen, then falls back to the
 * candidate with the smallest overlap measured by CoveredArea.
 */
#include "platform/qt/window_placement.h"

#include <algorithm>
#include <vector>

namespace tavrel {

namespace {

// `position` moved the least so that a window of `size` lies on `available` (its top-left corner
// when the window is the larger).
QPoint OnScreen(QPoint position, const QSize& size, const QRect& available) {
  // With a screen from 0 to 999 and a width of 300, x is at most 700. The max keeps the upper
  // bound from falling below the lower one, which std::clamp requires.
  const int right = available.left() + std::max(0, available.width() - size.width());
  const int bottom = available.top() + std::max(0, available.height() - size.height());
  return {std::clamp(position.x(), available.left(), right), std::clamp(position.y(), available.top(), bottom)};
}

long long CoveredArea(const QRect& window, const QRect& owner) {
  const QRect covered = window.intersected(owner);
  return covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
}

}  // namespace

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& available) {
  const std::vector<QPoint> sides{
      {owner.right() + 1, owner.top()},             // right
      {owner.left() - size.width(), owner.top()},   // left
      {owner.left(), owner.bottom() + 1},           // below
      {owner.left(), owner.top() - size.height()},  // above
  };
  for (const QPoint& side : sides) {
    const QPoint placed = OnScreen(side, size, available);
    const QRect window(placed, size);
    // Pushing a side back can make it overlap: an owner at x 400, 400 wide, gives 800, moved to
    // 700 for that screen and width, so the left side is tried next.
    if (available.contains(window) && !window.intersects(owner)) return placed;
  }
  std::vector<QPoint> candidates;
  for (const QPoint& side : sides) candidates.push_back(OnScreen(side, size, available));
  for (const QPoint& corner :
       {available.topLeft(), available.topRight(), available.bottomLeft(), available.bottomRight()}) {
    candidates.push_back(OnScreen(corner, size, available));
  }
  QPoint best = candidates.front();
  long long least = CoveredArea(QRect(best, size), owner);
  for (const QPoint& candidate : candidates) {
    const long long covered = CoveredArea(QRect(candidate, size), owner);
    // Strictly less, so the earlier candidate wins a tie.
    if (covered < least) {
      least = covered;
      best = candidate;
    }
  }
  return best;
}

}  // namespace tavrel
