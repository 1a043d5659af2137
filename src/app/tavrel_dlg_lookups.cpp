// The lookup handlers of the main window: each resolves the selection of its control once and
// shows what views/ gives for it.
#include <algorithm>

#include "app/control_filling.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/chance_text.h"
#include "views/drop_chances.h"
#include "views/gbk_search.h"
#include "views/lookup_messages.h"
#include "views/lookups.h"
#include "views/name_lists.h"
#include "views/text_replace.h"

namespace tavrel {

// The character detail: IDC_CHARACTER_LIST (and IDC_DROP_CHARACTER_LIST, through it) to the
// character's fields and places in IDC_BASIC_INFO, its drop table in IDC_DROP_INFO and the status
// line of IDC_STATUS_GROUP.

// The list holds every character in the order read, so the selected entry is the record at that
// position: two characters of one name are both reachable.
void CTavrelDlg::OnDblclkCharacterList() {
  std::string text;
  if (!GetSelectedText(m_characterList, text)) return;
  const CharacterLookup character = LookUpCharacter(
      CurrentStore(), text, static_cast<size_t>(m_characterList.GetCurSel()), CharacterList::Characters);
  if (character.character == nullptr) {
    ShowMessageBox(character.message);
    return;
  }
  ShowCharacter(character);
}

// IDC_DROP_CHARACTER_LIST holds the characters that drop an item (names: the first character of the
// name) or the results of the character search (records: each entry its own).
void CTavrelDlg::OnDblclkDropCharacterList() {
  std::string text;
  if (!SelectedSourceName(m_dropCharacterList, m_shownDroppers, text)) return;
  const CharacterLookup character =
      LookUpCharacter(CurrentStore(), text, SelectedRecord(m_dropCharacterList), CharacterList::Droppers);
  if (character.character == nullptr) {
    ShowMessageBox(character.message);
    return;
  }
  if (m_characterList.SetCurSel(static_cast<int>(character.position)) == LB_ERR) return;
  ShowCharacter(character);
}

void CTavrelDlg::ShowCharacter(const CharacterLookup& character) {
  ShowRows(m_basicInfo, character.rows);
  m_basicInfoItem.clear();
  if (character.dropTable.table == nullptr) {
    m_dropInfo.DeleteAllItems();
  } else {
    m_dropIdList.SetCurSel(character.dropTable.position);
    ShowDropTable(character.dropTable);
  }
  SetDlgItemText(IDC_STATUS_GROUP, character.status);
}

// The drop table view: one table's items and probabilities in IDC_DROP_INFO, reached by id, from
// the id list IDC_DROP_ID_LIST or from a lucky bag of IDC_LUCKY_BAG_LIST.

void CTavrelDlg::ShowDropTable(int32_t id) {
  const DropTableLookup table = LookUpDropTable(CurrentStore(), id);
  if (table.table != nullptr) ShowDropTable(table);
}

void CTavrelDlg::ShowDropTable(const DropTableLookup& table) {
  ShowRows(m_dropInfo, table.rows);
  m_shownDropId = table.table != nullptr ? std::optional<int32_t>(table.table->id) : std::nullopt;
  ShowDropChances(m_dropInfo, table.table, DropRuleInUse());
}

void CTavrelDlg::OnDblclkDropTableList() {
  std::string text;
  if (!GetSelectedText(m_dropIdList, text)) return;
  ShowDropTable(ReadDecimal(text));
}

void CTavrelDlg::OnDblclkLuckyBagList() {
  std::string text;
  if (!SelectedSourceName(m_luckyBagList, m_shownBags, text)) return;
  const LuckyBagLookup bag = LookUpLuckyBag(CurrentStore(), text);
  if (bag.dropTable.table == nullptr || m_dropIdList.SetCurSel(bag.dropTable.position) == LB_ERR) {
    ShowMessageBox(bag.message);
    return;
  }
  ShowDropTable(bag.dropTable);
}

// The item detail: an item's visible fields in IDC_BASIC_INFO, the characters that drop it in
// IDC_DROP_CHARACTER_LIST and the lucky bags that give it in IDC_LUCKY_BAG_LIST; from IDC_ITEM_LIST
// or a row of drop table IDC_DROP_INFO.

// Each entry of IDC_ITEM_LIST keeps its item's position: two items of one name each show their own.
void CTavrelDlg::OnDblclkItemList() {
  std::string name;
  if (!GetSelectedText(m_itemList, name)) return;
  ShowItemAndSources(name, SelectedRecord(m_itemList));
}

// A drop table's row names an item: it is shown as a double-click in the item list shows it.
void CTavrelDlg::OnDblclkDropInfo() {
  const int row = m_dropInfo.GetSelectionMark();
  if (row < 0) return;
  const std::string name = m_dropInfo.GetItemText(row, 0);
  if (!name.empty()) ShowItemAndSources(name);
}

void CTavrelDlg::ShowItemAndSources(const std::string& name, std::optional<size_t> kept) {
  const ItemLookup item = LookUpItem(CurrentStore(), name, kept);
  ShowRows(m_basicInfo, item.rows);
  m_basicInfoItem = item.item != nullptr ? item.item->name : std::string();
  if (!item.status.empty()) SetDlgItemText(IDC_STATUS_GROUP, item.status);
  m_shownDroppers.clear();
  m_shownBags.clear();
  const std::optional<DropRule> rule = DropRuleInUse();
  if (!rule) {
    ShowNames(m_dropCharacterList, item.sources.characters);
    ShowNames(m_luckyBagList, item.sources.luckyBags);
    return;
  }
  // Under a rule: each source by its chance of the item per kill (per opening), the chance shown.
  const FarmAnswer farm = DropChances(CurrentStore(), *rule).Farm(name);
  const auto show = [&](CListBox& list, const std::vector<const std::string*>& names, bool bags,
                        std::vector<std::string>& shown) {
    std::vector<std::pair<double, std::string>> ranked;
    for (const std::string* source : names) {
      double chance = 0;
      for (const FarmSource& place : farm.sources) {
        if (place.bag == bags && place.source == *source) chance = std::max(chance, place.chance);
      }
      ranked.emplace_back(chance, *source);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> texts;
    for (const auto& [chance, source] : ranked) {
      texts.push_back(source + "  " + ChanceText(chance));
      shown.push_back(source);
    }
    ShowNames(list, texts);
  };
  show(m_dropCharacterList, item.sources.characters, false, m_shownDroppers);
  show(m_luckyBagList, item.sources.luckyBags, true, m_shownBags);
}

// The name of the selected source of the item shown: under a rule the entries also say their
// chance, so the name is the one kept beside them.
bool CTavrelDlg::SelectedSourceName(const CListBox& list, const std::vector<std::string>& shown,
                                    std::string& name) const {
  if (!GetSelectedText(list, name)) return false;
  const int selected = list.GetCurSel();
  if (shown.size() == static_cast<size_t>(list.GetCount()) && selected >= 0) {
    name = shown[static_cast<size_t>(selected)];
  }
  return true;
}

// The character search (results into IDC_DROP_CHARACTER_LIST), the item search and the item-type
// filter (results into IDC_ITEM_LIST).

// Both searches find names by their text, by pinyin or initials, and by traditional characters
// (views/name_matcher.h).
void CTavrelDlg::OnSearchCharacter() {
  const std::string& typed = m_characterSearchEdit.WindowText();
  if (TrimSearchText(typed).empty()) return;
  const NameList found = FindCharacterNames(CurrentStore(), typed);
  if (found.empty()) {
    ShowMessageBox(GbkText(kNoCharacterFoundMessage));
    return;
  }
  ShowCharacterNames(m_dropCharacterList, found);
  m_shownDroppers.clear();
  m_shownBags.clear();
  m_luckyBagList.ResetContent();  // the bags of the item shown before belong to no result
}

void CTavrelDlg::OnSearchItem() {
  const std::string& typed = m_itemSearchEdit.WindowText();
  if (TrimSearchText(typed).empty()) return;
  const NameList found = FindItemNames(CurrentStore(), typed);
  if (found.empty()) {
    ShowMessageBox(GbkText(kNoItemFoundMessage));
    return;
  }
  ShowItemNames(m_itemList, found);
}

void CTavrelDlg::OnFilterItems() {
  const int choice = m_typeFilter.GetCurSel();
  if (choice < 0) return;
  ShowItemNames(m_itemList, FilterItemNames(CurrentStore(), choice));
}

}  // namespace tavrel
