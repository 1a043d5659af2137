// The character detail: list 1005 (and list 1011, through it) to the character's fields and
// places in list view 1014, its drop table in 1002 and the status line of group box 1003.
#include "app/control_filling.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "views/character_detail.h"
#include "views/store_lookup.h"
#include "views/text_replace.h"

using tavrel::GbkText;

// The list holds every character in the order read, so the selected entry is the record at that
// position: two characters of one name are both reachable.
void CTavrelDlg::OnDblclkCharacterList() {
  std::string text;
  if (!GetSelectedText(m_characterList, text)) return;
  const size_t selection = static_cast<size_t>(m_characterList.GetCurSel());
  const PlayerStruct* character = selection < g_players.size() && g_players[selection].name == text
                                      ? &g_players[selection]
                                      : FindFirstCharacter(text);
  if (character == nullptr) {
    ShowMessageBox(FillPlaceholder(GbkText(kCharacterNotFoundMessage), text));
    return;
  }
  ShowCharacter(*character);
}

void CTavrelDlg::OnDblclkDropCharacterList() {
  std::string text;
  if (!GetSelectedText(m_dropCharacterList, text)) return;
  size_t position = 0;
  const PlayerStruct* character = FindFirstCharacter(text, &position);
  if (character == nullptr) {
    ShowMessageBox(FillPlaceholder(GbkText(kDropCharacterNotFoundMessage), text));
    return;
  }
  if (m_characterList.SetCurSel(static_cast<int>(position)) == LB_ERR) return;
  ShowCharacter(*character);
}

void CTavrelDlg::ShowCharacter(const PlayerStruct& character) {
  const CharacterDetail detail = DescribeCharacter(character);
  ShowRows(m_basicInfo, detail.rows);
  m_basicInfoItem.clear();
  if (detail.dropTable == nullptr) {
    m_dropInfo.DeleteAllItems();
  } else {
    m_dropIdList.SetCurSel(DropTablePosition(*detail.dropTable));
    ShowDropTable(*detail.dropTable);
  }
  SetDlgItemText(IDC_STATUS_GROUP, detail.status);
}
