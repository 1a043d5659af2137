/*
 * Loads Qt's Chinese translation at most once per process, and supplies fixed button texts that
 * need no translator.
 */
#include "platform/qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavrel {

bool InstallQtTranslation() {
  // Set only after a successful load, so a failed call can be repeated. The application object
  // must exist before the first call.
  static QTranslator* translator = nullptr;
  if (translator != nullptr) return true;
  auto* candidate = new QTranslator(QCoreApplication::instance());
  if (!candidate->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete candidate;
    return false;
  }
  QCoreApplication::installTranslator(candidate);
  translator = candidate;
  return true;
}

QString OkButtonText() { return QString::fromUtf8("确定"); }
QString YesButtonText() { return QString::fromUtf8("是"); }
QString NoButtonText() { return QString::fromUtf8("否"); }
QString CancelButtonText() { return QString::fromUtf8("取消"); }

}  // namespace tavrel
