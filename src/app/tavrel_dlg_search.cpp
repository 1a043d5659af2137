// The character search (results into list 1011), the item search and the item-type filter
// (results into list 1010).
#include "app/control_filling.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"
#include "views/name_lists.h"

// Both searches stop early on blank text and on an empty result, so the list keeps its previous
// names in either case.
void CTavrelDlg::OnSearchCharacter() {
  const std::string_view fragment = TrimSearchText(m_characterSearchEdit.WindowText());
  if (fragment.empty()) return;
  const NameList found = FindCharacterNames(fragment);
  if (found.empty()) {
    ShowMessageBox(tavrel::GbkText(kNoCharacterFoundMessage));
    return;
  }
  ShowNames(m_dropCharacterList, found);
}

void CTavrelDlg::OnSearchItem() {
  // The text is folded to lower case once here, while the character search passes its text on
  // unfolded.
  const std::string fragment = LowerAsciiGbk(TrimSearchText(m_itemSearchEdit.WindowText()));
  if (fragment.empty()) return;
  const NameList found = FindItemNames(fragment);
  if (found.empty()) {
    ShowMessageBox(tavrel::GbkText(kNoItemFoundMessage));
    return;
  }
  ShowNames(m_itemList, found);
}

void CTavrelDlg::OnFilterItems() {
  const int choice = m_typeFilter.GetCurSel();
  // The selection index is negative while no entry is chosen; the list is then left alone.
  if (choice < 0) return;
  // The filter receives the entry's position rather than its text, so the order of the combo's
  // entries carries meaning.
  ShowNames(m_itemList, FilterItemNames(choice));
}
