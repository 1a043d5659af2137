#include "resources/icon_ico.h"

#include <cstdint>

#include "resources/icon_pixels.h"

namespace tavrel {

namespace {

void Put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// One image as the icon format keeps it: a bitmap header (of twice the height: the colour rows,
// then the transparency mask), the pixels bottom row first in blue-green-red-alpha order, and
// the 1-bit mask, which 32-bit images with alpha leave clear.
std::string IconImage(int size) {
  const std::vector<uint32_t> pixels = DrawTavrelIcon(size);
  std::string image;
  Put32(image, 40);  // header size
  Put32(image, static_cast<uint32_t>(size));
  Put32(image, static_cast<uint32_t>(2 * size));
  Put16(image, 1);                              // planes
  Put16(image, 32);                             // bits per pixel
  for (int i = 0; i < 6; ++i) Put32(image, 0);  // no compression; sizes and colours unused
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) Put32(image, pixels[static_cast<size_t>(y) * size + x]);  // 0xAARRGGBB: B, G, R, A
  }
  const size_t maskRow = static_cast<size_t>((size + 31) / 32) * 4;
  image.append(maskRow * static_cast<size_t>(size), '\0');
  return image;
}

}  // namespace

std::string TavrelIconIco(const std::vector<int>& sizes) {
  std::vector<std::string> images;
  for (int size : sizes) images.push_back(IconImage(size));
  std::string file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // an icon
  Put16(file, static_cast<uint32_t>(images.size()));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    file += static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]);  // width and height; 0 means 256
    file += static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]);
    file += '\0';  // no palette
    file += '\0';
    Put16(file, 1);   // planes
    Put16(file, 32);  // bits per pixel
    Put32(file, static_cast<uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const std::string& image : images) file += image;
  return file;
}

}  // namespace tavrel
