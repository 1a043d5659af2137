/*
 * Puts GBK text on the system clipboard as a QString; the object registers itself when built and
 * clears the presenter when destroyed.
 */
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/text.h"

namespace tavrel {

QtClipboardPresenter::QtClipboardPresenter() { SetClipboardPresenter(this); }

QtClipboardPresenter::~QtClipboardPresenter() { SetClipboardPresenter(nullptr); }

void QtClipboardPresenter::PutText(const std::string& gbk) {
  QGuiApplication::clipboard()->setText(QStringFromGbk(gbk));
}

}  // namespace tavrel
