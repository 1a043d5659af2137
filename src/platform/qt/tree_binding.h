#pragma once
// A tree control object bound to a tree widget.
#include <QTreeWidget>
#include <memory>

#include "platform/qt/control_bindings.h"
#include "platform/tree_ctrl.h"

namespace tavrel {

std::unique_ptr<ControlBinding> BindTreeWidget(CTreeCtrl& tree, QTreeWidget* widget, NotifyFunction notify);

}  // namespace tavrel
