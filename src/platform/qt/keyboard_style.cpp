/*
 * Wraps the application's style in a proxy that answers one style hint itself, the one for Alt and
 * the menu bar, and passes the others on.
 */
#include "platform/qt/keyboard_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace tavrel {

namespace {

class KeyboardMenuStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

void InstallKeyboardMenuStyle() {
  // A repeated call stops here, so proxies do not stack.
  if (dynamic_cast<KeyboardMenuStyle*>(QApplication::style()) != nullptr) return;
  // The base goes in by name because setStyle may delete the old style object.
  QApplication::setStyle(new KeyboardMenuStyle(QApplication::style()->name()));
}

}  // namespace tavrel
