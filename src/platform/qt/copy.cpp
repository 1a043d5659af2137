/*
 * Turns selected rows or a caption into plain text and puts it on the clipboard. The key filter
 * and the right-click menu both build row text with SelectedRowsText, the filter when the key is
 * pressed and the menu when it opens. For captions, a caller first finds the widget by position,
 * then reads its text and passes that to OpenCopyMenu. Empty text leaves the clipboard as it was.
 */
#include "platform/qt/copy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace tavrel {

namespace {

QString CopyText() { return QString::fromUtf8("复制"); }

void PutOnClipboard(const QString& text) {
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// Ctrl+C on a view copies its selected rows; the view's own Ctrl+C would copy one cell.
class RowCopier : public QObject {
 public:
  // The view is also the parent, so the filter is destroyed with it and view_ needs no null check.
  explicit RowCopier(QAbstractItemView* view) : QObject(view), view_(view) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_) return false;
    const bool shortcut = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!shortcut || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
    // Accepting the ShortcutOverride makes Qt send the key on as a KeyPress instead of firing a
    // matching shortcut; only that KeyPress copies, so one stroke copies once.
    event->accept();
    if (event->type() == QEvent::KeyPress) PutOnClipboard(SelectedRowsText(*view_));
    return true;
  }

 private:
  QAbstractItemView* view_;
};

// The rectangle of a frame's title, in the frame's coordinates.
QRect TitleRect(const QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  option.textAlignment = group.alignment();
  return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
}

}  // namespace

QString SelectedRowsText(const QAbstractItemView& view) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr || view.selectionModel() == nullptr) return QString();
  std::vector<int> rows;
  // There is one index per selected cell, so a row can repeat: 4, 1, 4 is sorted to 1, 4, 4 and
  // then cut to 1, 4. Without the sort, unique would miss repeats that are apart.
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QStringList lines;
  for (int row : rows) {
    QStringList cells;
    // Every column of the row is taken, selected or not, and an empty cell keeps its tab, so
    // columns stay aligned.
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data(Qt::DisplayRole).toString();
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n'));
}

void EnableRowCopy(QAbstractItemView* view) {
  view->installEventFilter(new RowCopier(view));
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(view, &QWidget::customContextMenuRequested, view, [view](const QPoint& position) {
    QMenu* menu = OpenCopyMenu(view, view->viewport()->mapToGlobal(position), SelectedRowsText(*view));
    // Relies on the copy action being the menu's first.
    menu->actions().front()->setShortcut(QKeySequence::Copy);  // shown as a hint; the view handles the key
  });
}

QWidget* CaptionWidgetAt(QWidget* client, const QPoint& position) {
  // Frames and labels let the mouse through, so they are looked for by their geometry; labels first,
  // since they lie on frames.
  QWidget* found = nullptr;
  for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible() || !child->geometry().contains(position)) continue;
    const QPoint inside = child->mapFrom(client, position);
    if (auto* label = qobject_cast<QLabel*>(child)) {
      if (!label->text().isEmpty()) return label;
    } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
      // The search goes on after a frame matches, so a label later in the list still wins.
      if (!group->title().isEmpty() && TitleRect(*group).contains(inside)) found = group;
    }
  }
  return found;
}

QString CaptionText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return QString();
}

QMenu* OpenCopyMenu(QWidget* parent, const QPoint& globalPosition, const QString& text) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("copy_menu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(CopyText());
  copy->setObjectName(QStringLiteral("copy"));
  copy->setEnabled(!text.isEmpty());
  // The lambda holds its own copy of the text, since popup returns while the menu is still open.
  QObject::connect(copy, &QAction::triggered, menu, [text] { PutOnClipboard(text); });
  menu->popup(globalPosition);
  return menu;
}

}  // namespace tavrel
