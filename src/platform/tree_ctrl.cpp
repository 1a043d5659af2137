/*
 * Holds a tree as a flat vector of nodes, where a handle is the position plus one and 0 stands for
 * none. Nodes are appended singly and removed all together, so a handle keeps its node until
 * DeleteAllItems; afterwards the same numbers name new nodes.
 */
#include "platform/tree_ctrl.h"

namespace tavrel {

HTREEITEM CTreeCtrl::InsertItem(std::string_view text, HTREEITEM parent) {
  if (parent != TVI_ROOT && !IsNode(parent)) return 0;
  nodes_.push_back(Node{std::string(text), parent, 0, false});
  Touch();
  return static_cast<HTREEITEM>(nodes_.size());
}

bool CTreeCtrl::DeleteAllItems() {
  nodes_.clear();
  selection_ = 0;
  expanding_ = 0;
  // Tells a view that its items are stale even if as many nodes are inserted again.
  ++generation_;
  Touch();
  return true;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
  return IsNode(item) ? nodes_[item - 1].text : std::string();
}

bool CTreeCtrl::SetItemData(HTREEITEM item, uintptr_t data) {
  if (!IsNode(item)) return false;
  // No Touch() here, unlike the setters for expansion, children and selection.
  nodes_[item - 1].data = data;
  return true;
}

uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const { return IsNode(item) ? nodes_[item - 1].data : 0; }

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return IsNode(item) ? nodes_[item - 1].parent : 0; }

bool CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!IsNode(item) || code != TVE_EXPAND) return false;
  nodes_[item - 1].expanded = true;
  Touch();
  return true;
}

bool CTreeCtrl::SetHasChildren(HTREEITEM item, bool hasChildren) {
  if (!IsNode(item)) return false;
  nodes_[item - 1].hasChildren = hasChildren;
  Touch();
  return true;
}

void CTreeCtrl::NoteExpanding(HTREEITEM item) {
  if (!Expand(item, TVE_EXPAND)) return;
  expanding_ = item;
}

void CTreeCtrl::NoteCollapsed(HTREEITEM item) {
  if (!IsNode(item)) return;
  nodes_[item - 1].expanded = false;
  Touch();
}

bool CTreeCtrl::SelectItem(HTREEITEM item) {
  // 0 is accepted and clears the selection.
  if (item != 0 && !IsNode(item)) return false;
  selection_ = item;
  Touch();
  return true;
}

}  // namespace tavrel
