#include "platform/qt/widget_factory.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QTableView>
#include <QTreeWidget>

#include "platform/qt/copy.h"
#include "platform/qt/text.h"
#include "platform/text_codec.h"

namespace tavrel {

namespace {

using namespace style;

QString Caption(const ControlTemplate& control) { return QStringFromGbk(GbkText(control.captionUtf8)); }

// A list that shows its hint (the property "cueText", which the binding sets) while it is empty.
// Entered by the keyboard with nothing selected, it has no current row either, so that Down
// selects its first entry (the view's own focus frame shows that it has the focus).
template <typename View>
class HintedView : public View {
 public:
  using View::View;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    View::focusInEvent(event);
    QItemSelectionModel* selection = this->selectionModel();
    if (event->reason() == Qt::MouseFocusReason || selection == nullptr || selection->hasSelection()) return;
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }

  void paintEvent(QPaintEvent* event) override {
    View::paintEvent(event);
    const QString hint = this->property("cueText").toString();
    if (hint.isEmpty() || this->model() == nullptr || this->model()->rowCount() > 0) return;
    QPainter painter(this->viewport());
    painter.setPen(this->palette().color(QPalette::PlaceholderText));
    painter.drawText(this->viewport()->rect().adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     hint);
  }
};

// The height of one row of `view`, as its delegate draws it.
int RowHeight(QListView* view) {
  QStringListModel sample(QStringList{QStringLiteral("0")});
  QAbstractItemModel* previous = view->model();
  view->setModel(&sample);
  const int height = view->sizeHintForRow(0);
  view->setModel(previous);
  return height;
}

// Lists show where the keyboard is: the style draws no focus frame around a list, and an empty
// list or one without a current row shows none on its rows either.
void ShowFocusFrame(QAbstractItemView* view) {
  view->setStyleSheet(QStringLiteral("QAbstractItemView:focus { border: 1px solid palette(highlight); }"));
}

QWidget* MakeListBox(const ControlTemplate& control, QWidget* parent) {
  auto* view = new HintedView<QListView>(parent);
  view->setUniformItemSizes(true);  // keeps lists of 100,000 entries fast
  view->setTabKeyNavigation(false);
  // Several rows can be selected (Shift, Ctrl, Ctrl+A), to be copied together.
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setVerticalScrollBarPolicy((control.style & kDisableNoScroll) != 0 ? Qt::ScrollBarAlwaysOn
                                                                           : Qt::ScrollBarAsNeeded);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EnableRowCopy(view);
  ShowFocusFrame(view);
  return view;
}

QWidget* MakeListView(const ControlTemplate&, QWidget* parent) {
  auto* view = new HintedView<QTableView>(parent);
  // Tab moves on to the next control, as from any other control; the arrows move between rows.
  view->setTabKeyNavigation(false);
  // Several rows can be selected (Shift, Ctrl, Ctrl+A), to be copied together.
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  QHeaderView* rows = view->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(view->fontMetrics().height() + 4);
  QHeaderView* header = view->horizontalHeader();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  EnableRowCopy(view);
  ShowFocusFrame(view);
  return view;
}

QWidget* MakeTreeView(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setExpandsOnDoubleClick(false);  // a double-click shows the node's character
  ShowFocusFrame(tree);
  return tree;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setFrame((control.style & kBorder) != 0);
  edit->setReadOnly((control.style & kReadOnly) != 0);
  if ((control.style & kNumber) != 0) {
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  }
  return edit;
}

QWidget* MakeComboBox(const ControlTemplate& control, const DialogUnits& units, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable((control.style & kDropDownList) == 0);
  // The template's height is that of the open list; show as many entries as fit in it.
  const int rowHeight = box->fontMetrics().height() + 2;
  box->setMaxVisibleItems(std::max(units.ToPixelsY(control.cy) / rowHeight, 5));
  return box;
}

QWidget* MakeButton(const ControlTemplate& control, QWidget* parent) {
  auto* button = new QPushButton(Caption(control), parent);
  // Only a default push button answers Enter from elsewhere; the window clicks a focused button
  // itself (Qt would otherwise promote the first button of a dialog to its default).
  button->setAutoDefault(false);
  button->setDefault(control.kind == ControlKind::DefPushButton);
  return button;
}

QWidget* MakeLabel(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(Caption(control), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* MakeWidget(const ControlTemplate& control, const DialogUnits& units, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::ListBox: return MakeListBox(control, parent);
    case ControlKind::ListView: return MakeListView(control, parent);
    case ControlKind::GroupBox: return new QGroupBox(Caption(control), parent);
    case ControlKind::Edit: return MakeEdit(control, parent);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return MakeButton(control, parent);
    case ControlKind::Static: return MakeLabel(control, parent);
    case ControlKind::ComboBox: return MakeComboBox(control, units, parent);
    case ControlKind::TreeView: return MakeTreeView(parent);
  }
  return new QWidget(parent);
}

}  // namespace

bool IsDecoration(ControlKind kind) { return kind == ControlKind::GroupBox || kind == ControlKind::Static; }

QWidget* CreateControlWidget(const ControlTemplate& control, int templateIndex, const DialogUnits& units,
                             QWidget* parent) {
  QWidget* widget = MakeWidget(control, units, parent);
  widget->setObjectName(control.id >= 0 ? QStringLiteral("control_%1").arg(control.id)
                                        : QStringLiteral("static_%1").arg(templateIndex));
  QRect geometry = units.ToPixels(control.x, control.y, control.cx, control.cy);
  // A closed drop-down list is one line high; the template's height is that of the open list.
  if (control.kind == ControlKind::ComboBox) geometry.setHeight(widget->sizeHint().height());
  // A list box less than two rows high shows exactly one row, never part of the next.
  if (auto* list = qobject_cast<QListView*>(widget); list != nullptr && control.kind == ControlKind::ListBox) {
    const int row = RowHeight(list);
    const int frame = 2 * list->frameWidth();
    if (geometry.height() < 2 * row + frame) {
      list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      geometry.setHeight(row + frame);
    }
  }
  widget->setGeometry(geometry);
  widget->setEnabled((control.style & kDisabled) == 0);
  widget->setVisible((control.style & kVisible) != 0);
  if (IsDecoration(control.kind)) {
    // Frames and labels let clicks through to what lies under them, as the window system's do.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
  } else if ((control.style & kTabStop) != 0) {
    widget->setFocusPolicy(Qt::StrongFocus);
  }
  return widget;
}

}  // namespace tavrel
