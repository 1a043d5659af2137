// "物品来源" and "数据检查": where the item on show comes from, and what in the data is broken.
#include "app/control_filling.h"
#include "app/data_check_dlg.h"
#include "app/item_sources_dlg.h"
#include "app/tavrel_dlg.h"
#include "check/data_check.h"
#include "check/finding_target.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/lookups.h"

namespace tavrel {

namespace {
// "%s" receives the file and line joined by a colon, for example "Players.txt:12".
constexpr const char* kNothingToShow = "这一项不是列表中的角色、物品或掉落表，请在文件中查看：%s";
}  // namespace

void CTavrelDlg::OnItemSources() {
  // A copy, because GetSelectedText may write the list's selection into it; the item on show takes
  // precedence over that selection.
  std::string item = m_basicInfoItem;
  if (item.empty() && !GetSelectedText(m_itemList, item)) {
    ShowMessageBox(GbkText("请先选择一个物品：双击物品列表中的物品，或在其中选中一个。"));
    return;
  }
  // The pointer stays set after the window has closed, so both tests are needed; a closed window
  // is replaced by a new one below.
  if (m_itemSourcesDlg && m_itemSourcesDlg->IsModelessOpen()) {
    m_itemSourcesDlg->ShowSources(item);
    m_itemSourcesDlg->BringWindowToTop();
    return;
  }
  m_itemSourcesDlg = std::make_unique<CItemSourcesDlg>(
      item, [this](const std::string& name) { ShowCharacterNamed(name); }, this, [this] { return DropRuleInUse(); });
  m_itemSourcesDlg->Create();
}

void CTavrelDlg::OnDataCheck() {
  if (m_dataCheckDlg && m_dataCheckDlg->IsModelessOpen()) {
    // The check runs again on the store as it is now, so findings from before a reload are
    // replaced.
    m_dataCheckDlg->ShowFindings(CheckData(CurrentStore(), GameFolder()));
    m_dataCheckDlg->BringWindowToTop();
    return;
  }
  m_dataCheckDlg = std::make_unique<CDataCheckDlg>(
      CheckData(CurrentStore(), GameFolder()), [this](const Finding& finding) { ShowFinding(finding); }, this);
  m_dataCheckDlg->Create();
}

void CTavrelDlg::ShowCharacterNamed(const std::string& name) {
  const int index = m_characterList.FindStringExact(name);
  if (index == LB_ERR) return;
  ShowCharacterAt(index);
}

void CTavrelDlg::ShowCharacterAt(int position) {
  // The selection has to be set first, because OnDblclkCharacterList takes its character from it.
  // A position outside the list ends here and leaves the detail as it was.
  if (m_characterList.SetCurSel(position) == LB_ERR) return;
  OnDblclkCharacterList();
}

void CTavrelDlg::ShowFinding(const Finding& finding) {
  // Resolved when the finding is chosen, against the data loaded at that moment.
  const FindingTarget target = ResolveFinding(CurrentStore(), finding);
  switch (target.kind) {
    case FindingTarget::Kind::Character: ShowCharacterAt(static_cast<int>(target.characterPosition)); break;
    case FindingTarget::Kind::Item: ShowItemAndSources(target.itemName); break;
    case FindingTarget::Kind::DropTable:
      if (const DropTableLookup table = LookUpDropTable(CurrentStore(), target.dropId); table.table != nullptr) {
        m_dropIdList.SetCurSel(table.position);
        ShowDropTable(table);
        // Only after ShowDropTable, since the row is looked for among those it has just filled in.
        if (!target.entryName.empty()) SelectDropEntry(target.entryName);
      }
      break;
    case FindingTarget::Kind::None:
      // The text is put together in UTF-8, with the file name converted from GBK, and turned into
      // GBK once as a whole.
      ShowMessageBox(
          Utf8ToGbk(FillPlaceholder(kNothingToShow, GbkToUtf8(finding.file) + ":" + std::to_string(finding.line))));
      break;
  }
}

// Selects the first row whose name matches after both sides pass through LowerAsciiGbk; without a
// match the selection stays unchanged.
void CTavrelDlg::SelectDropEntry(const std::string& entryName) {
  const std::string wanted = LowerAsciiGbk(entryName);
  for (int row = 0; row < m_dropInfo.GetItemCount(); ++row) {
    if (LowerAsciiGbk(m_dropInfo.GetItemText(row, 0)) != wanted) continue;
    m_dropInfo.SetSelectedRows({row});
    m_dropInfo.SetSelectionMark(row);
    return;
  }
}

}  // namespace tavrel
