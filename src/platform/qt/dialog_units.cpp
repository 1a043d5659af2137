#include "platform/qt/dialog_units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <cstring>

namespace tavrel {

namespace {

// Families that mean "the system's dialog font" rather than a font of their own.
constexpr const char* kDialogFontAliases[] = {"MS Shell Dlg", "MS Shell Dlg 2"};
// Preferred stand-ins, first available wins: they cover every GBK character, and their Latin
// letters are sans-serif. On Windows the fonts Windows itself has come first (Microsoft YaHei, then
// SimSun); where neither is there (wine), the free one installed.
#ifdef _WIN32
constexpr const char* kStandIns[] = {"Microsoft YaHei", "SimSun", "WenQuanYi Micro Hei", "Noto Sans CJK SC"};
#else
constexpr const char* kStandIns[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei"};
#endif

bool IsDialogFontAlias(const char* family) {
  for (const char* alias : kDialogFontAliases) {
    if (std::strcmp(alias, family) == 0) return true;
  }
  return false;
}

QString StandInFamily() {
  const QStringList families = QFontDatabase::families();
  for (const char* candidate : kStandIns) {
    if (families.contains(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
  }
  return QApplication::font().family();
}

// Rounded a * b / c, as dialog-unit conversion does it.
int MulDiv(int a, int b, int c) { return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c); }

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
  const QString family = IsDialogFontAlias(dialogTemplate.fontName) ? StandInFamily()
                                                                    : QString::fromLatin1(dialogTemplate.fontName);
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);  // where the family is missing, a sans-serif one, not a serif
  font.setPointSize(dialogTemplate.pointSize);
  return font;
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width over the 52 Latin letters, rounded.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = (letters / 26 + 1) / 2;
  baseY_ = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const { return MulDiv(units, baseX_, 4); }
int DialogUnits::ToPixelsY(int units) const { return MulDiv(units, baseY_, 8); }

// The corners are converted, not the size, so that controls that meet in dialog units meet in pixels.
QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  const int left = ToPixelsX(x);
  const int top = ToPixelsY(y);
  return QRect(left, top, ToPixelsX(x + cx) - left, ToPixelsY(y + cy) - top);
}

}  // namespace tavrel
