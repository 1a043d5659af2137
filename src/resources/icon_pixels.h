#pragma once
// The program's icon, drawn in code at any size: a treasure chest's gem on a deep blue tile.
// The window takes it at 64 x 64; the build renders the desktop's icon sizes from the same drawing.
#include <cstdint>
#include <vector>

namespace tavrel {

// size x size pixels, row by row, each 0xAARRGGBB (not premultiplied). Edges are smoothed by
// sampling each pixel 4 x 4 times.
std::vector<uint32_t> DrawTavrelIcon(int size);

}  // namespace tavrel
