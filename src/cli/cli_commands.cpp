#include "cli/cli_commands.h"

#include <charconv>

#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "views/item_type_filter.h"
#include "views/store_lookup.h"
#include "views/text_replace.h"

using tavrel::GbkText;
using tavrel::GbkToUtf8;

namespace {

void Notify(CTavrelDlg& dialog, int controlId, Notification notification) {
  dialog.Dispatch(MessageKind::ControlNotification, controlId, notification);
}

// Puts `entry` into `list` as its only entry, selected, as if the user had double-clicked it.
void SelectOnlyEntry(CListBox& list, const std::string& entry) {
  list.ResetContent();
  list.AddString(entry);
  list.SetCurSel(0);
}

std::optional<std::string> ShowNothingMore(CTavrelDlg&, const std::string&) { return std::nullopt; }

std::optional<std::string> ShowCharacter(CTavrelDlg& dialog, const std::string& name) {
  const int index = dialog.m_characterList.FindStringExact(name);
  if (index == LB_ERR) {
    // The detail view's own message for a name it cannot find.
    ShowMessageBox(FillPlaceholder(GbkText(kCharacterNotFoundMessage), name));
    return std::nullopt;
  }
  dialog.m_characterList.SetCurSel(index);
  Notify(dialog, IDC_CHARACTER_LIST, Notification::DoubleClick);
  return std::nullopt;
}

std::optional<std::string> ShowDropTable(CTavrelDlg& dialog, const std::string& id) {
  const std::string entry = std::to_string(*ParseWholeNumber(id));
  const int index = dialog.m_dropIdList.FindStringExact(entry);
  if (index == LB_ERR) return "no drop table has the id " + entry;
  dialog.m_dropIdList.SetCurSel(index);
  Notify(dialog, IDC_DROP_ID_LIST, Notification::DoubleClick);
  return std::nullopt;
}

std::optional<std::string> ShowItem(CTavrelDlg& dialog, const std::string& name) {
  if (FindItem(name) == nullptr) return "no item is named " + GbkToUtf8(name);
  SelectOnlyEntry(dialog.m_itemList, name);
  Notify(dialog, IDC_ITEM_LIST, Notification::DoubleClick);
  return std::nullopt;
}

std::optional<std::string> ShowLuckyBag(CTavrelDlg& dialog, const std::string& name) {
  SelectOnlyEntry(dialog.m_luckyBagList, name);
  Notify(dialog, IDC_LUCKY_BAG_LIST, Notification::DoubleClick);
  return std::nullopt;
}

std::optional<std::string> SearchCharacters(CTavrelDlg& dialog, const std::string& text) {
  dialog.m_characterSearchEdit.SetWindowText(text);
  Notify(dialog, IDC_CHARACTER_SEARCH, Notification::Clicked);
  return std::nullopt;
}

std::optional<std::string> SearchItems(CTavrelDlg& dialog, const std::string& text) {
  dialog.m_itemSearchEdit.SetWindowText(text);
  Notify(dialog, IDC_ITEM_SEARCH, Notification::Clicked);
  return std::nullopt;
}

std::optional<std::string> FilterItems(CTavrelDlg& dialog, const std::string& index) {
  dialog.m_typeFilter.SetCurSel(*ParseWholeNumber(index));
  Notify(dialog, IDC_FILTER, Notification::Clicked);
  return std::nullopt;
}

// A word of an optional minus and digits only, whatever its size.
bool LooksLikeWholeNumber(std::string_view word) {
  if (word.starts_with('-')) word.remove_prefix(1);
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::string> CheckDropId(std::string_view word) {
  if (ParseWholeNumber(word)) return std::nullopt;
  if (LooksLikeWholeNumber(word)) {
    return "drop: the ID " + std::string(word) + " is out of range (from -2147483648 to 2147483647)";
  }
  return "drop: the ID must be a whole number, such as 12 or -2";
}

std::optional<std::string> CheckFilterIndex(std::string_view word) {
  const std::optional<int32_t> index = ParseWholeNumber(word);
  const int32_t count = static_cast<int32_t>(ItemTypeFilterChoices().size());
  if (index && *index >= 0 && *index < count) return std::nullopt;
  return "filter: the INDEX must be a number from 0 to " + std::to_string(count - 1);
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The examples work on the sample set shipped in sample/data.
const std::vector<CliCommand>& CliCommands() {
  using S = Section;
  static const std::vector<CliCommand> commands = {
      {"characters",
       nullptr,
       "every character, in file order",
       "characters",
       {S::CharacterList},
       nullptr,
       ShowNothingMore},
      {"drop-ids", nullptr, "every drop table id, ascending", "drop-ids", {S::DropIdList}, nullptr, ShowNothingMore},
      {"character",
       "NAME",
       "a character's fields and places, its drop table and the status line",
       "character 邪恶恶鬼",
       {S::BasicInfo, S::DropInfo, S::Status},
       nullptr,
       ShowCharacter},
      {"drop",
       "ID",
       "the items and probabilities of one drop table",
       "drop 171",
       {S::DropInfo},
       CheckDropId,
       ShowDropTable},
      {"item",
       "NAME",
       "an item's properties, and the characters and lucky bags that drop it",
       "item 狂澜双钩改",
       {S::BasicInfo, S::DropCharacters, S::DropBags},
       nullptr,
       ShowItem},
      {"bag",
       "NAME",
       "the drop table that a lucky bag opens into",
       "bag 百炼福袋",
       {S::DropInfo},
       nullptr,
       ShowLuckyBag},
      {"find-character",
       "TEXT",
       "characters whose name contains TEXT",
       "find-character 恶鬼",
       {S::DropCharacters},
       nullptr,
       SearchCharacters},
      {"find-item",
       "TEXT",
       "items whose name contains TEXT (letters in any case)",
       "find-item 剑",
       {S::ItemList},
       nullptr,
       SearchItems},
      {"filter",
       "INDEX",
       "items of one type; INDEX is the entry of the type filter (see below)",
       "filter 16",
       {S::ItemList},
       CheckFilterIndex,
       FilterItems},
  };
  return commands;
}

const CliCommand* FindCliCommand(std::string_view name) {
  for (const CliCommand& command : CliCommands()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}
