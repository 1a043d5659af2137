// The "分析文件" command: the load (loading/load.h), then the character list (IDC_CHARACTER_LIST) and
// the drop table id list (IDC_DROP_ID_LIST) filled from the store, and what happened shown.
#include <ostream>
#include <string>

#include "app/control_filling.h"
#include "app/data_check_dlg.h"
#include "app/farm_dlg.h"
#include "app/item_sources_dlg.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "check/data_check.h"
#include "loading/load.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/wait_cursor.h"
#include "store/text_helpers.h"
#include "views/lookup_messages.h"
#include "views/name_lists.h"

namespace tavrel {

namespace {

// The load's messages, one message box each; a load that read the characters but found no drop
// table file says what it read with it, so that the message of the missing file does not read as
// a load that failed.
void ShowMessages(const LoadReport& report, const StoreData& store) {
  for (size_t i = 0; i < report.messages.size(); ++i) {
    std::string message = report.messages[i];
    const bool last = i + 1 == report.messages.size();
    if (last && report.charactersRead && report.dropTableFileMissing) {
      std::string read = FillPlaceholder(kReadWithoutDropTables, std::to_string(store.players.size()));
      read = FillPlaceholder(read, std::to_string(store.items.size()));
      message += "\n\n" + Utf8ToGbk(read);
    }
    ShowMessageBox(message);
  }
}

}  // namespace

void CTavrelDlg::WriteDuplicateLines(const LoadReport& report) const {
  if (m_duplicateLines == nullptr) return;
  for (const std::string& line : report.duplicateDropLines) *m_duplicateLines << line << '\n';
}

void CTavrelDlg::LoadAll() {
  LoadReport report;
  {
    CWaitCursor wait;  // the busy cursor until the last file is read
    report = LoadGameData(GameFolder(), CurrentStore());
    if (!report.busy) {
      ClearViews();
      if (report.charactersRead) ShowNames(m_characterList, CharacterNames(CurrentStore()));
      // An empty list says whether the file was read and held nothing, or was not read.
      m_characterList.SetCueText(GbkText(
          report.charactersRead && CurrentStore().players.empty() ? kNoCharacterInFileCue : kEmptyCharacterListCue));
      if (report.dropTablesRead) ShowNames(m_dropIdList, DropTableIdTexts(CurrentStore()));
      RefreshToolWindows();
    }
  }
  WriteDuplicateLines(report);
  ShowMessages(report, CurrentStore());
}

// The open tool windows show the data now loaded.
void CTavrelDlg::RefreshToolWindows() {
  if (m_itemSourcesDlg && m_itemSourcesDlg->IsModelessOpen()) m_itemSourcesDlg->ShowSources(m_itemSourcesDlg->Item());
  if (m_dataCheckDlg && m_dataCheckDlg->IsModelessOpen())
    m_dataCheckDlg->ShowFindings(CheckData(CurrentStore(), GameFolder()));
  if (m_farmDlg && m_farmDlg->IsModelessOpen()) {
    if (const std::optional<DropRule> rule = DropRuleInUse()) m_farmDlg->ShowFarm(m_farmDlg->Item(), *rule);
  }
  RefreshVersionDiff();
}

void CTavrelDlg::ClearViews() {
  // The status line named the record shown: with the data read again, nothing is shown.
  SetDlgItemText(IDC_STATUS_GROUP, GbkText(kIdleStatusText));
  m_dropInfo.DeleteAllItems();
  m_basicInfo.DeleteAllItems();
  m_basicInfoItem.clear();
  m_characterList.ResetContent();
  m_dropIdList.ResetContent();
  m_dropCharacterList.ResetContent();
  m_itemList.ResetContent();
  m_luckyBagList.ResetContent();
}

}  // namespace tavrel
