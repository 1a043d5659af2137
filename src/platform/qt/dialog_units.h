#pragma once
// Dialog units to pixels. A dialog's layout is given in units of its font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth of its height.
#include <QFont>
#include <QRect>

#include "platform/dialog_template.h"

namespace tavrel {

// The font a template names, at its point size. Fonts of the Windows dialog family are not on
// every system; they stand for the system's dialog font, for which a font covering GBK is taken.
QFont DialogFont(const DialogTemplate& dialogTemplate);

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(int x, int y, int cx, int cy) const;
  int BaseX() const { return baseX_; }  // average character width, pixels
  int BaseY() const { return baseY_; }  // character height, pixels

 private:
  int baseX_;
  int baseY_;
};

}  // namespace tavrel
