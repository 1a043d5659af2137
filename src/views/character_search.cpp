// The character search: every character whose name holds the typed text, into list 1011.
#include <vector>

#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "views/gbk_search.h"

void CTavrelDlg::OnSearchCharacter() {
  const std::string_view fragment = TrimSearchText(m_characterSearchEdit.WindowText());
  // ContainsWholeCharacters finds an empty fragment in every name, so without this return blank
  // input would list all characters.
  if (fragment.empty()) return;

  std::vector<const std::string*> found;
  for (const PlayerStruct& character : g_players) {
    if (ContainsWholeCharacters(character.name, fragment)) found.push_back(&character.name);
  }
  // The list is cleared only after a match is certain, so a search without a result keeps the
  // earlier names.
  if (found.empty()) {
    ShowMessageBox(tavrel::GbkText("未能搜索到相关的角色信息！"));
    return;
  }
  m_dropCharacterList.ResetContent();
  m_dropCharacterList.Reserve(found.size());
  for (const std::string* name : found) m_dropCharacterList.AddString(*name);
}
