// Icon 128: a treasure chest's gem on a deep blue tile, drawn once into a 64 x 64 ARGB image.
#include <array>
#include <cmath>
#include <cstdint>

#include "resources/resources.h"

namespace {

constexpr int kSize = 64;

uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}

std::array<uint32_t, kSize * kSize> DrawIcon() {
  std::array<uint32_t, kSize * kSize> pixels{};
  const double centre = (kSize - 1) / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - centre;
      const double dy = y - centre;
      // Rounded tile: transparent outside a rounded square of radius 10.
      const double ex = std::max(std::abs(dx) - (centre - 10), 0.0);
      const double ey = std::max(std::abs(dy) - (centre - 10), 0.0);
      if (std::hypot(ex, ey) > 10.5) continue;
      // Tile: blue, lighter towards the top.
      int r = 30, g = 60 + (kSize - y) / 2, b = 140 + (kSize - y);
      // Gem: a diamond, gold with a lighter upper-left facet.
      const double diamond = std::abs(dx) / 22.0 + std::abs(dy + 2) / 26.0;
      if (diamond <= 1.0) {
        const bool upperLeft = dx < 0 && dy + 2 < 0;
        const bool upperRight = dx >= 0 && dy + 2 < 0;
        r = upperLeft ? 255 : upperRight ? 245 : 215;
        g = upperLeft ? 232 : upperRight ? 200 : 160;
        b = upperLeft ? 140 : upperRight ? 60 : 30;
        if (diamond > 0.92) r = g = b = 250;  // bright rim
      }
      // Dark border around the tile.
      if (std::hypot(ex, ey) > 9.0) r = g = b = 20;
      pixels[static_cast<size_t>(y * kSize + x)] = Argb(255, r, g, b);
    }
  }
  return pixels;
}

}  // namespace

HICON LoadIconResource(UINT id) {
  if (id != IDR_MAINFRAME) return nullptr;
  static const std::array<uint32_t, kSize * kSize> pixels = DrawIcon();
  static const Icon icon{kSize, kSize, pixels.data()};
  return &icon;
}
