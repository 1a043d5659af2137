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
      OnCurrentChanged(item);
      notify(tree_.GetDlgCtrlID(), Notification::DoubleClick);
    });
  }

 private:
  void Show() override {
    const auto& nodes = tree_.Nodes();
    widget_->clear();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      const CTreeCtrl::Node& node = nodes[i];
      QTreeWidgetItem* item = node.parent == TVI_ROOT
                                  ? new QTreeWidgetItem(widget_)
                                  : new QTreeWidgetItem(items[static_cast<size_t>(node.parent - 1)]);
      item->setText(0, QStringFromGbk(node.text));
      item->setData(0, kHandleRole, QVariant::fromValue(static_cast<qlonglong>(i + 1)));
      items.push_back(item);
    }
    for (size_t i = 0; i < nodes.size(); ++i) items[i]->setExpanded(nodes[i].expanded);
    const HTREEITEM selection = tree_.GetSelectedItem();
    if (selection >= 1 && static_cast<size_t>(selection) <= items.size()) {
      widget_->setCurrentItem(items[static_cast<size_t>(selection - 1)]);
      widget_->scrollToItem(items[static_cast<size_t>(selection - 1)]);
    }
  }

  void OnCurrentChanged(QTreeWidgetItem* current) {
    if (Showing() || current == nullptr) return;
    const auto handle = static_cast<HTREEITEM>(current->data(0, kHandleRole).toLongLong());
    if (handle == tree_.GetSelectedItem()) return;
    tree_.SelectItem(handle);
    NoteUserChange();
  }

  CTreeCtrl& tree_;
  QTreeWidget* widget_;
};

}  // namespace

std::unique_ptr<ControlBinding> BindTreeWidget(CTreeCtrl& tree, QTreeWidget* widget, NotifyFunction notify) {
  return std::make_unique<TreeBinding>(tree, widget, std::move(notify));
}

}  // namespace tavrel
