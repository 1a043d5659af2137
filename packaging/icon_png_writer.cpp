// Build-time writer of the desktop icons: draws the program's icon at each hicolor size and saves
// OUTDIR/<size>x<size>/apps/NAME.png.
//   tavrel-icon-png OUTDIR NAME SIZE...
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "resources/icon_pixels.h"

using namespace tavrel;

namespace {

bool WriteIcon(const QString& outputFolder, const QString& name, int size) {
  const std::vector<uint32_t> pixels = DrawTavrelIcon(size);
  // QImage uses this buffer without copying it, so pixels must outlive image. A row is size * 4
  // bytes, 192 for size 48, with no padding between rows.
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4, QImage::Format_ARGB32);
  // The second arg call replaces both %2 marks, so size 48 gives OUTDIR/48x48/apps.
  const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outputFolder).arg(size);
  // mkpath also succeeds when the folder already exists, so a repeated build passes here.
  if (!QDir().mkpath(folder)) return false;
  return image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: tavrel-icon-png OUTDIR NAME SIZE...\n", stderr);
    return 2;
  }
  const QString outputFolder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // atoi returns 0 for text that is not a number, which the lower bound rejects. The first
    // failure ends the run, and icons written before it stay on disk.
    if (size <= 0 || size > 1024 || !WriteIcon(outputFolder, name, size)) {
      std::fprintf(stderr, "tavrel-icon-png: cannot write the %s icon\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
