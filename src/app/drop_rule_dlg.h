#pragma once
// "掉落规则...": how the server reads a drop table's numbers (template 143): 未设定, 各自判定
// (independent/N), 只掉一件 (one/N) or 按权重 (weighted), with N. The rule is kept per game folder in
// the settings; without one the window shows the numbers only, as written.
#include <filesystem>
#include <optional>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "views/drop_rule.h"

namespace tavrel {

class CDropRuleDlg : public CDialog {
 public:
  explicit CDropRuleDlg(std::optional<DropRule> rule, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  const MessageMap& GetMessageMap() const override;
  // 确定: the rule chosen, when N is a whole number from 1 to 2147483647 (else a message says so
  // and the dialog stays open).
  void OnOK() override;
  void OnSelchangeRuleKind();  // IDC_RULE_KIND: N only where the rule has one, and what it means

  // The rule chosen (after 确定): nothing for 未设定.
  const std::optional<DropRule>& Rule() const { return rule_; }

  CComboBox m_kind;  // IDC_RULE_KIND: 未设定, 各自判定, 只掉一件, 按权重
  CEdit m_n;         // IDC_RULE_N

 private:
  std::optional<DropRule> rule_;
};

// The rule remembered for the game folder `folder`; nothing when none (or one that no longer reads).
std::optional<DropRule> RememberedDropRule(const std::filesystem::path& folder);
// Remembers `rule` for `folder` (nothing: 未设定).
void RememberDropRule(const std::filesystem::path& folder, const std::optional<DropRule>& rule);

}  // namespace tavrel
