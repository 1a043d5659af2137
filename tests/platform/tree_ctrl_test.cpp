/*
 * Builds small trees and checks that the handles InsertItem returns lead back to each node's
 * parent, text and data, and that a handle naming no node is refused.
 */
#include "platform/tree_ctrl.h"

#include <gtest/gtest.h>

using namespace tavrel;

namespace {

TEST(TreeCtrl, nodes_keep_their_parent_data_and_insertion_order) {
  CTreeCtrl tree;
  const HTREEITEM bag = tree.InsertItem("bag");
  const HTREEITEM inner = tree.InsertItem("inner", bag);
  const HTREEITEM top = tree.InsertItem("top", TVI_ROOT);
  EXPECT_EQ(tree.GetCount(), 3u);
  EXPECT_EQ(tree.GetParentItem(inner), bag);
  EXPECT_EQ(tree.GetParentItem(top), TVI_ROOT);
  EXPECT_EQ(tree.GetItemText(inner), "inner");
  EXPECT_TRUE(tree.SetItemData(inner, 42));
  EXPECT_EQ(tree.GetItemData(inner), 42u);
  // A refused insert returns 0, the same value an empty selection has below, and adds nothing: the
  // count stays at 3.
  EXPECT_EQ(tree.InsertItem("orphan", 99), 0);  // no such parent
  EXPECT_EQ(tree.GetCount(), 3u);
}

TEST(TreeCtrl, selection_and_expansion_refuse_unknown_nodes_and_reset_with_the_content) {
  CTreeCtrl tree;
  const HTREEITEM node = tree.InsertItem("node");
  EXPECT_FALSE(tree.SelectItem(5));
  EXPECT_TRUE(tree.SelectItem(node));
  EXPECT_EQ(tree.GetSelectedItem(), node);
  EXPECT_FALSE(tree.Expand(7, TVE_EXPAND));
  EXPECT_TRUE(tree.Expand(node, TVE_EXPAND));
  EXPECT_TRUE(tree.Nodes()[0].expanded);
  const uint64_t before = tree.Revision();
  tree.DeleteAllItems();
  // Clearing must raise the revision, not start it over, so a reader comparing revisions notices
  // the change.
  EXPECT_GT(tree.Revision(), before);
  EXPECT_EQ(tree.GetSelectedItem(), 0);
  EXPECT_EQ(tree.GetItemText(node), "");
}

}  // namespace
