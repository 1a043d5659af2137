#pragma once
// "物品来源": where an item comes from, as a tree (template 140). Each node is a character, with
// its drop table, probabilities and places, or a lucky bag with what gives it below; a
// double-click on a character asks the owner to show that character.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialog.h"
#include "platform/tree_ctrl.h"
#include "views/drop_rule.h"
#include "views/source_trace.h"

namespace tavrel {

class CItemSourcesDlg : public CDialog {
 public:
  using ShowCharacterFunction = std::function<void(const std::string& name)>;
  // The drop rule in use, asked each time the sources are shown (none: the numbers only).
  using DropRuleFunction = std::function<std::optional<DropRule>()>;

  // `item` in GBK, as the item detail shows it.
  CItemSourcesDlg(std::string item, ShowCharacterFunction showCharacter, CWnd* parent = nullptr,
                  DropRuleFunction dropRule = {});
  ~CItemSourcesDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL PreTranslateMessage(MSG* message) override;
  const MessageMap& GetMessageMap() const override;

  void OnDblclkSourceTree();         // IDC_SOURCE_TREE; Enter on the tree does the same
  void OnItemExpandingSourceTree();  // a bag opened: what gives it, inserted below it

  // Shows where `item` comes from instead (the window stays open).
  void ShowSources(const std::string& item);
  const std::string& Item() const { return item_; }

  CTreeCtrl m_sourceTree;  // IDC_SOURCE_TREE

 private:
  std::string item_;
  ShowCharacterFunction showCharacter_;
  DropRuleFunction dropRule_;
  // Under a rule: the item's chance per use of each drop table that gives it (farm's answer).
  std::unordered_map<int32_t, double> chances_;
  bool ruled_ = false;
  // What a node stands for: node data n > 0 is nodes_[n - 1].
  struct SourceNode {
    bool bag = false;
    std::string name;
    size_t above = 0;     // the node data of the bag above it, 0 under the item
    bool filled = false;  // a bag whose sources are inserted
  };
  // The keys of the bag of node data `data` (none for 0), of the bags above it and of the item.
  std::vector<std::string> PathTo(size_t data) const;
  void InsertSources(HTREEITEM parent, const SourceNodes& sources, size_t above);

  std::vector<SourceNode> nodes_;
};

}  // namespace tavrel
