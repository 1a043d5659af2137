/*
 * Passes paths to the desktop as file URLs.
 */
#include "platform/qt/desktop_open.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/utf8_path.h"

namespace tavrel {

QtDesktopOpener::QtDesktopOpener() { SetDesktopOpener(this); }

QtDesktopOpener::~QtDesktopOpener() { SetDesktopOpener(nullptr); }

bool QtDesktopOpener::Open(const std::filesystem::path& path) {
  // fromStdString expects UTF-8; fromLocalFile keeps a '#' in a name from starting a URL fragment.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(PathToUtf8(path))));
}

}  // namespace tavrel
