// The character detail: a character's visible fields, its places of appearance, its drop table
// and the status line.
#include <set>

#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/store_lookup.h"
#include "views/text_replace.h"

using tavrel::GbkText;

namespace {

void AppendRow(CListCtrl& list, std::string_view key, std::string_view value) {
  const int row = list.InsertItem(list.GetItemCount(), key);
  list.SetItemText(row, 1, value);
}

// The hidden test and the formatting both go by the stored key; only the label shown is
// translated. A key the character repeats gets a row for each value.
void AppendFieldRows(CListCtrl& list, const PlayerStruct& character) {
  for (const auto& [key, value] : character.fields) {
    if (IsHiddenCharacterField(key)) continue;
    AppendRow(list, CharacterFieldLabel(key), FormatCharacterValue(key, value));
  }
}

// The character's number from the role header: looked up by its name, and, when the header
// does not know the name, by the symbol its `name` field holds.
const int32_t* FindRoleNumber(const PlayerStruct& character) {
  auto it = g_roleIds.find(character.name);
  if (it == g_roleIds.end()) {
    // The stored value is converted before the lookup. Without a `name` field `it` stays at the
    // end and the result is null.
    if (const std::string* symbol = FindFirstField(character, "name")) it = g_roleIds.find(ToSimplifiedGbk(*symbol));
  }
  return it == g_roleIds.end() ? nullptr : &it->second;
}

// The set gives the map numbers in ascending order, each once per call. A number missing from
// g_cityNames still gets its row, with the substitute text in place of a symbol.
void AppendPlaceRows(CListCtrl& list, const std::set<int32_t>& maps) {
  static const std::string& unknownCity = GbkText("未知 配置有误");
  for (int32_t map : maps) {
    auto city = g_cityNames.find(map);
    AppendRow(list, std::to_string(map), city != g_cityNames.end() ? city->second : unknownCity);
  }
}

// Monster placements first, then army placements; a map named by both appears twice.
void AppendPlacesOfAppearance(CListCtrl& list, const PlayerStruct& character) {
  AppendRow(list, " ", " ");
  AppendRow(list, GbkText("出现地点:"), " ");
  // A number below 1 counts as having no monster placements. The army lookup below goes by name,
  // so it also works for a character without a number.
  if (const int32_t* number = FindRoleNumber(character); number != nullptr && *number >= 1) {
    if (auto maps = g_monsterMaps.find(*number); maps != g_monsterMaps.end()) AppendPlaceRows(list, maps->second);
  }
  if (auto maps = g_armyMaps.find(character.name); maps != g_armyMaps.end()) AppendPlaceRows(list, maps->second);
}

std::string ShortStatusLine(const PlayerStruct& character) {
  return "player = " + character.name + ", player_line = " + std::to_string(character.line);
}

}  // namespace

void CTavrelDlg::OnDblclkCharacterList() {
  std::string text;
  if (!GetSelectedText(m_characterList, text)) return;
  const PlayerStruct* character = FindFirstCharacter(text);
  if (character == nullptr) {
    ShowMessageBox(FillPlaceholder(GbkText("未能找到 %s 的信息！"), text));
    return;
  }

  // The old rows go only after the character is found, so a failed lookup leaves the previous
  // detail on screen.
  m_basicInfo.DeleteAllItems();
  AppendFieldRows(m_basicInfo, *character);
  AppendPlacesOfAppearance(m_basicInfo, *character);

  std::string status = ShortStatusLine(*character);
  const std::string* drop = FindFirstField(*character, "drop");
  // A character without a `drop` field and one whose id has no table both end up at end(), so one
  // test covers the two cases.
  auto table = drop != nullptr ? g_dropTables.find(ReadDecimal(*drop)) : g_dropTables.end();
  if (table == g_dropTables.end()) {
    // Without this the drops of the character shown before would stay beside the new one. In the
    // other branch ShowDropTable empties the list itself.
    m_dropInfo.DeleteAllItems();
  } else {
    m_dropIdList.SetCurSel(DropTablePosition(table));
    ShowDropTable(table->first);
    status += ", drop = " + std::to_string(table->second.id) + ", dropitem_line = " + std::to_string(table->second.line);
  }
  SetDlgItemText(IDC_STATUS_GROUP, status);
}

void CTavrelDlg::OnDblclkDropCharacterList() {
  std::string text;
  if (!GetSelectedText(m_dropCharacterList, text)) return;
  size_t position = 0;
  if (FindFirstCharacter(text, &position) == nullptr) {
    ShowMessageBox(FillPlaceholder(GbkText("未能找到 %s 的数据！！"), text));
    return;
  }
  // OnDblclkCharacterList takes its name from the selection in m_characterList, so the row must be
  // selected first. This relies on the list's rows standing in the order that FindFirstCharacter
  // counts positions in.
  if (m_characterList.SetCurSel(static_cast<int>(position)) == LB_ERR) return;
  OnDblclkCharacterList();
}
