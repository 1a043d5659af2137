#pragma once
// Copying what a window shows: the selected rows of a list box or list view (Ctrl+C, or "复制" on
// its right-click menu) as UTF-8 text, one line a row and the cells of a row separated by tabs;
// and the caption of a frame or a label (its own right-click "复制").
#include <QString>

class QAbstractItemView;
class QMenu;
class QPoint;
class QWidget;

namespace tavrel {

// The selected rows of `view`, top to bottom: cells joined by '\t', rows by '\n'. Empty when
// nothing is selected.
QString SelectedRowsText(const QAbstractItemView& view);

// Ctrl+C and a right-click menu with "复制" on `view`.
void EnableRowCopy(QAbstractItemView* view);

// The caption under `position` (in `client`'s coordinates): a frame's title or a label's text,
// with its widget; null when the point is on neither.
QWidget* CaptionWidgetAt(QWidget* client, const QPoint& position);
QString CaptionText(const QWidget* widget);

// Opens a menu with "复制" that puts `text` on the clipboard; it is deleted once closed.
QMenu* OpenCopyMenu(QWidget* parent, const QPoint& globalPosition, const QString& text);

}  // namespace tavrel
