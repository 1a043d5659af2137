/*
 * Keeps a tree control object and a QTreeWidget in step, in both directions. Show() brings the
 * object's nodes, expansion and selection into the widget; the widget's signals write what the
 * user did back into the object and, for a double-click or an expansion, then notify its owner.
 * Each item carries its node's handle, which is the node's position plus one: handle 3 is
 * Nodes()[2] and items_[2].
 */
#include "platform/qt/tree_binding.h"

#include <vector>

#include "platform/qt/text.h"

namespace tavrel {
namespace {

constexpr int kHandleRole = Qt::UserRole;

class TreeBinding : public ControlBinding {
 public:
  TreeBinding(CTreeCtrl& tree, QTreeWidget* widget, NotifyFunction notify)
      : ControlBinding(tree, widget), tree_(tree), widget_(widget) {
    QObject::connect(widget, &QTreeWidget::currentItemChanged, widget,
                     [this](QTreeWidgetItem* current) { OnCurrentChanged(current); });
    QObject::connect(widget, &QTreeWidget::itemDoubleClicked, widget, [this, notify](QTreeWidgetItem* item) {
      // Recorded before the notice, so that an owner asking for the selected item gets the one
      // double-clicked.
      OnCurrentChanged(item);
      notify(tree_.GetDlgCtrlID(), Notification::DoubleClick);
    });
    // Opened by the user: the tree's owner may insert the node's children now.
    QObject::connect(widget, &QTreeWidget::itemExpanded, widget, [this, notify](QTreeWidgetItem* item) {
      const auto handle = static_cast<HTREEITEM>(item->data(0, kHandleRole).toLongLong());
      if (Showing() || handle < 1 || static_cast<size_t>(handle) > tree_.Nodes().size()) return;
      // A node that the object already holds as expanded sends no second notice.
      if (tree_.Nodes()[static_cast<size_t>(handle - 1)].expanded) return;
      // Must come before notify: the owner then finds the node marked expanded and noted as the
      // one expanding.
      tree_.NoteExpanding(handle);
      notify(tree_.GetDlgCtrlID(), Notification::ItemExpanding);
    });
    // The owner gets no notification of a collapse. Clearing the flag is what lets the next
    // opening send ItemExpanding again.
    QObject::connect(widget, &QTreeWidget::itemCollapsed, widget, [this](QTreeWidgetItem* item) {
      if (Showing()) return;
      tree_.NoteCollapsed(static_cast<HTREEITEM>(item->data(0, kHandleRole).toLongLong()));
      NoteUserChange();
    });
  }

 private:
  // Nodes are only ever appended until the tree is emptied: the new ones are added to what the
  // widget shows (a branch opened keeps the rest as it is), the whole tree is built anew after
  // DeleteAllItems.
  void Show() override {
    const auto& nodes = tree_.Nodes();
    // The size alone can't reveal a refill: five nodes deleted and five others inserted give the
    // same count, but another generation.
    if (tree_.Generation() != generation_ || nodes.size() < items_.size()) {
      widget_->clear();
      items_.clear();
      generation_ = tree_.Generation();
    }
    // With 3 items and 5 nodes, only nodes 3 and 4 get items, with handles 4 and 5. A parent's
    // item is there already, because InsertItem accepts only existing nodes as parents.
    for (size_t i = items_.size(); i < nodes.size(); ++i) {
      const CTreeCtrl::Node& node = nodes[i];
      QTreeWidgetItem* item = node.parent == TVI_ROOT
                                  ? new QTreeWidgetItem(widget_)
                                  : new QTreeWidgetItem(items_[static_cast<size_t>(node.parent - 1)]);
      item->setText(0, QStringFromGbk(node.text));
      item->setData(0, kHandleRole, QVariant::fromValue(static_cast<qlonglong>(i + 1)));
      items_.push_back(item);
    }
    // Runs over old nodes too, since their flags can change after insertion. The forced indicator
    // lets the user open a node whose children are not inserted yet.
    for (size_t i = 0; i < nodes.size(); ++i) {
      items_[i]->setChildIndicatorPolicy(nodes[i].hasChildren ? QTreeWidgetItem::ShowIndicator
                                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
      if (items_[i]->isExpanded() != nodes[i].expanded) items_[i]->setExpanded(nodes[i].expanded);
    }
    const HTREEITEM selection = tree_.GetSelectedItem();
    if (selection >= 1 && static_cast<size_t>(selection) <= items_.size()) {
      widget_->setCurrentItem(items_[static_cast<size_t>(selection - 1)]);
      widget_->scrollToItem(items_[static_cast<size_t>(selection - 1)]);
    }
  }

  void OnCurrentChanged(QTreeWidgetItem* current) {
    // The current item is null when the widget has none, as after clear().
    if (Showing() || current == nullptr) return;
    const auto handle = static_cast<HTREEITEM>(current->data(0, kHandleRole).toLongLong());
    if (handle == tree_.GetSelectedItem()) return;
    tree_.SelectItem(handle);
    NoteUserChange();
  }

  CTreeCtrl& tree_;
  QTreeWidget* widget_;
  std::vector<QTreeWidgetItem*> items_;  // node i's item at i
  // Differs from a tree's early generations, so that the first Show() starts from an empty widget.
  uint64_t generation_ = UINT64_MAX;
};

}  // namespace

std::unique_ptr<ControlBinding> BindTreeWidget(CTreeCtrl& tree, QTreeWidget* widget, NotifyFunction notify) {
  return std::make_unique<TreeBinding>(tree, widget, std::move(notify));
}

}  // namespace tavrel
