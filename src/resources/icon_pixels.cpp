#include "resources/icon_pixels.h"

#include <algorithm>
#include <cmath>

namespace tavrel {

namespace {

// The drawing is laid out on a 64-unit square; each sample point is a position in it.
constexpr double kUnits = 64.0;
constexpr int kSamplesPerSide = 4;

struct Colour {
  double r = 0, g = 0, b = 0;
  bool opaque = false;
};

Colour ColourAt(double x, double y) {
  const double centre = (kUnits - 1) / 2.0;
  const double dx = x - centre;
  const double dy = y - centre;
  // Rounded tile: transparent outside a rounded square of corner radius 10.
  const double ex = std::max(std::abs(dx) - (centre - 10), 0.0);
  const double ey = std::max(std::abs(dy) - (centre - 10), 0.0);
  const double corner = std::hypot(ex, ey);
  if (corner > 10.5) return {};
  // Dark border around the tile.
  if (corner > 9.0) return {20, 20, 20, true};
  // Gem: a diamond, gold with a lighter upper-left facet and a bright rim.
  const double diamond = std::abs(dx) / 22.0 + std::abs(dy + 2) / 26.0;
  if (diamond <= 1.0) {
    if (diamond > 0.92) return {250, 250, 250, true};
    if (dy + 2 < 0) return dx < 0 ? Colour{255, 232, 140, true} : Colour{245, 200, 60, true};
    return {215, 160, 30, true};
  }
  // Tile: blue, lighter towards the top.
  return {30, 60 + (kUnits - y) / 2, 140 + (kUnits - y), true};
}

uint32_t Channel(double value) { return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, 255L)); }

uint32_t PixelAt(int px, int py, double unitsPerPixel) {
  double r = 0, g = 0, b = 0;
  int covered = 0;
  for (int sy = 0; sy < kSamplesPerSide; ++sy) {
    for (int sx = 0; sx < kSamplesPerSide; ++sx) {
      // Sample positions spread over the pixel, in drawing units (pixel centres of a 64 x 64
      // image fall on whole units).
      const double x = (px + (sx + 0.5) / kSamplesPerSide) * unitsPerPixel - 0.5;
      const double y = (py + (sy + 0.5) / kSamplesPerSide) * unitsPerPixel - 0.5;
      const Colour colour = ColourAt(x, y);
      if (!colour.opaque) continue;
      r += colour.r;
      g += colour.g;
      b += colour.b;
      ++covered;
    }
  }
  if (covered == 0) return 0;
  const double alpha = 255.0 * covered / (kSamplesPerSide * kSamplesPerSide);
  return Channel(alpha) << 24 | Channel(r / covered) << 16 | Channel(g / covered) << 8 | Channel(b / covered);
}

}  // namespace

std::vector<uint32_t> DrawTavrelIcon(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
  if (size <= 0) return pixels;
  const double unitsPerPixel = kUnits / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) pixels[static_cast<size_t>(y) * size + x] = PixelAt(x, y, unitsPerPixel);
  }
  return pixels;
}

}  // namespace tavrel
