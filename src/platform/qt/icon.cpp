#include "platform/qt/icon.h"

#include <QImage>
#include <QPixmap>

namespace tavrel {

QIcon QIconFromIcon(HICON icon) {
  if (icon == nullptr || icon->pixels == nullptr) return QIcon();
  // The resource holds 32-bit ARGB pixels row by row, as QImage's ARGB32 format does; copy them
  // so the image owns its pixels.
  const QImage image(reinterpret_cast<const uchar*>(icon->pixels), icon->width, icon->height,
                     icon->width * 4, QImage::Format_ARGB32);
  return QIcon(QPixmap::fromImage(image.copy()));
}

}  // namespace tavrel
