#pragma once
// A tree control object: nodes with a text and a number of the caller's, each under a parent (or
// at the root), children in insertion order. Like the other control objects it holds its content
// itself, so a dialog fills and reads it the same with or without a window; in the window program
// it is bound to a tree widget.
//
// All texts are GBK.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/win_types.h"

// After every other include: Windows' macros of the names declared here are set aside until
// the end of this header.
#include "platform/windows_macros_aside.h"

namespace tavrel {

// A node's handle: 1, 2, 3... in insertion order; null for none. TVI_ROOT stands for the root.
using HTREEITEM = intptr_t;
constexpr HTREEITEM TVI_ROOT = 0;
constexpr UINT TVE_EXPAND = 0x0002;

class CTreeCtrl : public CWnd {
 public:
  struct Node {
    std::string text;
    HTREEITEM parent = TVI_ROOT;
    uintptr_t data = 0;
    bool expanded = false;
    bool hasChildren = false;  // offered for opening before its children are inserted
  };

  // Appends a node as the last child of `parent` (TVI_ROOT: at the top); returns its handle, or
  // null when `parent` is no node.
  HTREEITEM InsertItem(std::string_view text, HTREEITEM parent = TVI_ROOT);
  bool DeleteAllItems();
  size_t GetCount() const { return nodes_.size(); }

  std::string GetItemText(HTREEITEM item) const;
  bool SetItemData(HTREEITEM item, uintptr_t data);
  uintptr_t GetItemData(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  // Expand with TVE_EXPAND shows the node's children.
  bool Expand(HTREEITEM item, UINT code);
  // A node the user can open although it has no children yet: its owner inserts them when told
  // that the node is opening (Notification::ItemExpanding; ExpandingItem names the node).
  bool SetHasChildren(HTREEITEM item, bool hasChildren);
  // The user opened `item`: it is expanded and is the one ExpandingItem names.
  void NoteExpanding(HTREEITEM item);
  // The user closed `item`.
  void NoteCollapsed(HTREEITEM item);
  HTREEITEM ExpandingItem() const { return expanding_; }
  // Grows with every DeleteAllItems: a view of the tree starts again when it moved.
  uint64_t Generation() const { return generation_; }

  HTREEITEM GetSelectedItem() const { return selection_; }
  // Null clears the selection; false for a handle that is no node.
  bool SelectItem(HTREEITEM item);

  // Every node, node i having the handle i + 1; parents come before their children.
  const std::vector<Node>& Nodes() const { return nodes_; }

 private:
  bool IsNode(HTREEITEM item) const { return item >= 1 && static_cast<size_t>(item) <= nodes_.size(); }

  std::vector<Node> nodes_;
  HTREEITEM selection_ = 0;
  HTREEITEM expanding_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace tavrel

#include "platform/windows_macros_restore.h"
