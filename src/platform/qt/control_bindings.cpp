#include "platform/qt/control_bindings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "platform/qt/list_models.h"
#include "platform/qt/text.h"
#include "platform/qt/tree_binding.h"

namespace tavrel {

void ControlBinding::Refresh(bool force) {
  if (!widget_ || (!force && object_.Revision() == seen_)) return;
  seen_ = object_.Revision();
  showing_ = true;
  Show();
  showing_ = false;
  if (object_.TakeFocusRequest()) {
    widget_->setFocus(Qt::ShortcutFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) edit->selectAll();  // ready to be typed over
  }
}

namespace {

// The list's hint (shown while it is empty), when the program changed it.
void ShowCue(QAbstractItemView* view, const CWnd& object) {
  const QString cue = QStringFromGbk(object.CueText());
  if (view->property("cueText").toString() == cue) return;
  view->setProperty("cueText", cue);
  view->viewport()->update();
}

class ListBoxBinding : public ControlBinding {
 public:
  ListBoxBinding(CListBox& list, QListView* view, NotifyFunction notify)
      : ControlBinding(list, view), list_(list), view_(view), model_(view) {
    // setModel gives the view a new selection model, so it must come before the connection to that
    // model. The connections end with the view, not with this binding, whose `this` they hold: the
    // binding has to live as long as the view can signal.
    view->setModel(&model_);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [this](const QModelIndex& current) { OnCurrentChanged(current); });
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [this, notify](const QModelIndex& index) {
      // The selection is stored first, so that the handler finds the double-clicked entry in
      // GetCurSel.
      OnCurrentChanged(index);
      notify(list_.GetDlgCtrlID(), Notification::DoubleClick);
    });
  }

 private:
  void Show() override {
    // The rows must be in the model before the selection, since model_.index() gives an invalid
    // index for a row it does not have yet.
    model_.Update(list_.Entries());
    ShowCue(view_, list_);
    const int selection = list_.GetCurSel();
    QItemSelectionModel* selectionModel = view_->selectionModel();
    if (selection < 0) {
      selectionModel->clear();
      return;
    }
    const QModelIndex index = model_.index(selection);
    selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(index);
  }

  void OnCurrentChanged(const QModelIndex& current) {
    // Losing the current row does not clear the object's selection, and a row already selected is
    // no change: with entry 2 selected, a move to row 2 is ignored, a move to row 5 is stored.
    if (Showing() || !current.isValid() || current.row() == list_.GetCurSel()) return;
    list_.SetCurSel(current.row());
    NoteUserChange();
  }

  CListBox& list_;
  QListView* view_;
  ListBoxModel model_;
};

class ListViewBinding : public QObject, public ControlBinding {
 public:
  ListViewBinding(CListCtrl& control, QTableView* view, NotifyFunction notify)
      : ControlBinding(control, view), control_(control), view_(view), model_(view) {
    view->setModel(&model_);
    view->viewport()->installEventFilter(this);  // the columns fit the view's width
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [this](const QModelIndex& current) {
                       if (!Showing()) control_.SetSelectionMark(current.isValid() ? current.row() : -1);
                     });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this] {
      if (Showing()) return;
      std::vector<int> rows;
      // selectedRows() lists only rows selected in every column. Without full-row selection, a
      // single clicked cell of a wider table therefore moves the mark but adds no row here.
      for (const QModelIndex& index : view_->selectionModel()->selectedRows()) rows.push_back(index.row());
      control_.SetSelectedRows(std::move(rows));
    });
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [this, notify](const QModelIndex& index) {
      control_.SetSelectionMark(index.row());
      notify(control_.GetDlgCtrlID(), Notification::DoubleClick);
    });
  }

 private:
  void Show() override {
    if (model_.Update(control_)) {
      view_->scrollToTop();  // a new record shows from its first row
      FitColumns();
    }
    ShowSelection();
    ShowCue(view_, control_);
    const unsigned styles = control_.GetExtendedStyle();
    view_->setShowGrid((styles & LVS_EX_GRIDLINES) != 0);
    view_->setSelectionBehavior((styles & LVS_EX_FULLROWSELECT) != 0 ? QAbstractItemView::SelectRows
                                                                      : QAbstractItemView::SelectItems);
  }

  // The rows the program selected (a row it points at), scrolled to and current, where they are
  // not what the view shows selected already.
  void ShowSelection() {
    std::vector<int> shown;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows()) shown.push_back(index.row());
    std::sort(shown.begin(), shown.end());
    const std::vector<int>& wanted = control_.GetSelectedRows();
    if (shown == wanted) return;
    QItemSelection selection;
    const int lastColumn = std::max(0, model_.columnCount() - 1);
    for (const int row : wanted) selection.select(model_.index(row, 0), model_.index(row, lastColumn));
    view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (wanted.empty()) return;
    const QModelIndex first = model_.index(wanted.front(), 0);
    view_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    view_->scrollTo(first);
  }

  // Each column as wide as its widest text on show, never narrower than the program set it; the
  // last one also fills what the view has left.
  void FitColumns() {
    const auto& columns = control_.Columns();
    const int count = static_cast<int>(columns.size());
    // Each column as wide as its text and its heading; at least as wide as the program set it
    // where the view has the room for all the columns at those widths (else they would push the
    // last ones out of sight: the drop table's third column under a drop rule).
    std::vector<int> fitted(static_cast<size_t>(count));
    std::vector<int> set(static_cast<size_t>(count));
    int setTotal = 0;
    for (int i = 0; i < count; ++i) {
      const size_t at = static_cast<size_t>(i);
      fitted[at] = std::max(static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(i),
                            view_->horizontalHeader()->sectionSizeHint(i));
      set[at] = std::max(columns[at].width, fitted[at]);
      setTotal += set[at];
    }
    const int room = view_->viewport()->width();
    const std::vector<int>& widths = setTotal <= room ? set : fitted;
    int used = 0;
    for (int i = 0; i < count; ++i) {
      int width = widths[static_cast<size_t>(i)];
      if (i + 1 == count) width = std::max(width, room - used);
      view_->setColumnWidth(i, width);
      used += width;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets the viewport handle the resize as well.
    if (watched == view_->viewport() && event->type() == QEvent::Resize) FitColumns();
    return false;
  }

  CListCtrl& control_;
  QTableView* view_;
  ListViewModel model_;
};

class EditBinding : public ControlBinding {
 public:
  EditBinding(CWnd& object, QLineEdit* edit) : ControlBinding(object, edit), edit_(edit) {
    // textEdited is sent for the user's edits but not for setText, so this handler needs no
    // Showing() check.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
      Object().SetWindowText(GbkFromQString(text));
      NoteUserChange();
    });
  }

 private:
  void Show() override {
    const QString text = QStringFromGbk(Object().WindowText());
    // setText moves the cursor to the end, so a text that is already in the field is left alone.
    if (text == edit_->text()) return;
    edit_->setText(text);
    // A text the program writes for reading starts at its beginning (the leading digits of a
    // number), should it ever be wider than its field.
    if (edit_->isReadOnly()) edit_->home(false);
  }
  QLineEdit* edit_;
};

class ComboBinding : public ControlBinding {
 public:
  ComboBinding(CComboBox& combo, QComboBox* box, NotifyFunction notify)
      : ControlBinding(combo, box), combo_(combo), box_(box) {
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, notify](int index) {
      if (Showing() || index == combo_.GetCurSel()) return;
      combo_.SetCurSel(index);
      NoteUserChange();
      notify(combo_.GetDlgCtrlID(), Notification::SelectionChange);  // the user chose another entry
    });
  }

 private:
  void Show() override {
    if (combo_.Entries() != shown_) {
      shown_ = combo_.Entries();
      box_->clear();
      for (const std::string& entry : shown_) box_->addItem(QStringFromGbk(entry));
    }
    // Disabled entries stay in the list but cannot be chosen with the mouse or the keys.
    if (auto* model = qobject_cast<QStandardItemModel*>(box_->model())) {
      for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem* item = model->item(row)) item->setEnabled(combo_.IsEntryEnabled(row));
      }
    }
    // Comes last, because refilling the box has moved its index; -1 leaves nothing selected.
    box_->setCurrentIndex(combo_.GetCurSel());
  }
  CComboBox& combo_;
  QComboBox* box_;
  std::vector<std::string> shown_;
};

// Buttons, labels and group boxes: the object's window text is the caption.
class CaptionBinding : public ControlBinding {
 public:
  CaptionBinding(CWnd& object, QWidget* widget, NotifyFunction notify) : ControlBinding(object, widget) {
    // Of the three kinds of widget, only buttons report clicks; labels and group boxes just show
    // their text.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [this, notify] { notify(Object().GetDlgCtrlID(), Notification::Clicked); });
    }
  }

 private:
  void Show() override {
    const QString text = QStringFromGbk(Object().WindowText());
    if (auto* button = qobject_cast<QAbstractButton*>(Widget())) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(Widget())) label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(Widget())) group->setTitle(text);
  }
};

}  // namespace

std::unique_ptr<ControlBinding> BindControlWidget(CWnd& object, QWidget* widget, NotifyFunction notify) {
  auto* list = dynamic_cast<CListBox*>(&object);
  auto* listView = qobject_cast<QListView*>(widget);
  if (list != nullptr && listView != nullptr) return std::make_unique<ListBoxBinding>(*list, listView, notify);

  auto* control = dynamic_cast<CListCtrl*>(&object);
  auto* tableView = qobject_cast<QTableView*>(widget);
  if (control != nullptr && tableView != nullptr) return std::make_unique<ListViewBinding>(*control, tableView, notify);

  auto* tree = dynamic_cast<CTreeCtrl*>(&object);
  auto* treeWidget = qobject_cast<QTreeWidget*>(widget);
  if (tree != nullptr && treeWidget != nullptr) return BindTreeWidget(*tree, treeWidget, notify);

  auto* combo = dynamic_cast<CComboBox*>(&object);
  auto* comboBox = qobject_cast<QComboBox*>(widget);
  if (combo != nullptr && comboBox != nullptr) return std::make_unique<ComboBinding>(*combo, comboBox, notify);

  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return std::make_unique<EditBinding>(object, edit);
  return std::make_unique<CaptionBinding>(object, widget, notify);
}

}  // namespace tavrel
