// Icon 128: the program's icon (resources/icon_pixels.h) drawn once at 64 x 64.
#include <cstdint>
#include <vector>

#include "resources/icon_pixels.h"
#include "resources/resources.h"

namespace tavrel {

namespace {

constexpr int kSize = 64;

}  // namespace

HICON LoadIconResource(UINT id) {
  if (id != IDR_MAINFRAME) return nullptr;
  static const std::vector<uint32_t> pixels = DrawTavrelIcon(kSize);
  static const Icon icon{kSize, kSize, pixels.data()};
  return &icon;
}

}  // namespace tavrel
