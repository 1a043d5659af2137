/*
 * Lets the user pick how a drop table's numbers are read, and stores that choice as text per
 * folder. OnInitDialog turns the rule given into a combo box entry and N; OnOK turns them back
 * into a rule, which the caller reads through Rule(). ParseDropRule serves both the dialog's N and
 * the remembered text. Having no rule is stored as an empty text, which reads back as nothing.
 */
#include "app/drop_rule_dlg.h"

#include "app/game_folder.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/text_codec.h"
#include "resources/resources.h"

namespace tavrel {

namespace {

// The entries of IDC_RULE_KIND, in order; entry 0 is 未设定.
constexpr DropRule::Kind kKinds[] = {DropRule::Kind::kIndependent, DropRule::Kind::kOne, DropRule::Kind::kWeighted};
// Names and notes are indexed by entry, kKinds by entry - 1 since it has no element for entry 0:
// entry 3 is kKinds[2], kWeighted. A new kind needs its place in all three arrays, and in the loop
// bound of OnInitDialog.
constexpr const char* kKindNames[] = {"未设定", "各自判定", "只掉一件", "按权重"};
constexpr const char* kKindNotes[] = {
    "不设定规则：掉落表的数字照写出的显示，不显示几率。",
    "每一项各自判定：数字 p 的物品以 p/N 的几率掉落（超过 N 算必掉）。",
    "每次只掷一次 0 至 N-1：各项依次占去与数字一样长的一段，只掉一件；超出 N 的部分得不到。",
    "每次按数字的比重只掉一件：几率是 p / 全表数字之和。",
};

constexpr std::string_view kSettingsPrefix = "drop_rule:";

std::string SettingsKey(const std::filesystem::path& folder) {
  return std::string(kSettingsPrefix) + game_folder::ToUtf8(folder);
}

}  // namespace

CDropRuleDlg::CDropRuleDlg(std::optional<DropRule> rule, CWnd* parent)
    : CDialog(DropRuleDialogTemplate(), parent), rule_(rule) {}

void CDropRuleDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_RULE_KIND, m_kind);
  DDX_Control(exchange, IDC_RULE_N, m_n);
}

BOOL CDropRuleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* name : kKindNames) m_kind.AddString(GbkText(name));
  int entry = 0;
  if (rule_) {
    for (int i = 0; i < 3; ++i) {
      if (kKinds[i] == rule_->kind) entry = i + 1;
    }
  }
  m_kind.SetCurSel(entry);
  // A weighted rule's n is only the filler 1 that OnOK gives it, so the box offers 10000 then, as
  // it does without a rule.
  m_n.SetWindowText(rule_ && rule_->kind != DropRule::Kind::kWeighted ? std::to_string(rule_->n) : "10000");
  OnSelchangeRuleKind();
  return TRUE;
}

void CDropRuleDlg::OnSelchangeRuleKind() {
  // With nothing selected GetCurSel is negative and would index before the array.
  const int entry = std::max(m_kind.GetCurSel(), 0);
  SetDlgItemText(IDC_RULE_NOTE, GbkText(kKindNotes[entry]));
}

void CDropRuleDlg::OnOK() {
  const int entry = m_kind.GetCurSel();
  if (entry <= 0) {
    rule_.reset();
  } else if (kKinds[entry - 1] == DropRule::Kind::kWeighted) {
    rule_ = DropRule{DropRule::Kind::kWeighted, 1};
  } else {
    // N is checked by building the rule's text form, so entry 1 with 500 becomes
    // "independent/500". When it does not parse, rule_ stays as it was and the base OnOK is not
    // reached.
    const std::string text =
        (kKinds[entry - 1] == DropRule::Kind::kIndependent ? "independent/" : "one/") + m_n.GetWindowText();
    const DropRuleParse parse = ParseDropRule(text);
    if (!parse.rule) {
      ShowMessageBox(GbkText("N 要是 1 至 2147483647 之间的整数。"));
      return;
    }
    rule_ = parse.rule;
  }
  CDialog::OnOK();
}

const MessageMap& CDropRuleDlg::GetMessageMap() const {
  static const MessageMap map{
      Route<&CDropRuleDlg::OnSelchangeRuleKind>(MessageKind::ControlNotification, IDC_RULE_KIND,
                                                Notification::SelectionChange),
  };
  return map;
}

std::optional<DropRule> RememberedDropRule(const std::filesystem::path& folder) {
  const std::optional<std::string> text = Settings().Read(SettingsKey(folder));
  if (!text || text->empty()) return std::nullopt;
  return ParseDropRule(*text).rule;
}

void RememberDropRule(const std::filesystem::path& folder, const std::optional<DropRule>& rule) {
  Settings().Write(SettingsKey(folder), rule ? DropRuleText(*rule) : std::string());
}

}  // namespace tavrel
