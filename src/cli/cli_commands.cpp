/*
 * Carries out the lookup actions on a loaded view: a function runs one lookup on `view.store` and
 * copies the result into the fields of the controls it changes. A returned text means nothing has
 * the name or ID, while a text pushed on `view.messages` is the window's own message box;
 * RunLookup gives the not-found exit status for either. ShowDropTable and FilterItems dereference
 * the parsed number untested, so CheckDropId and CheckFilterIndex must have accepted the word
 * first.
 */
#include "cli/cli_commands.h"

#include <algorithm>
#include <charconv>

#include "cli/command_table.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"
#include "views/item_type_filter.h"
#include "views/lookup_messages.h"
#include "views/lookups.h"
#include "views/name_lists.h"

namespace tavrel {

namespace {

// Keeps the order of `found`, so name i in the list belongs to entry i of `searchMatches`.
std::vector<std::string> FoundTexts(const std::vector<FoundName>& found) {
  std::vector<std::string> texts;
  texts.reserve(found.size());
  for (const FoundName& entry : found) texts.push_back(*entry.name);
  return texts;
}

// A word of an optional minus and digits only, whatever its size.
bool LooksLikeWholeNumber(std::string_view word) {
  // One minus is dropped, so "-" ends up empty and "--5" still holds a minus; both are refused.
  if (word.starts_with('-')) word.remove_prefix(1);
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> ShowNothingMore(LookupView&, const std::string&) { return std::nullopt; }

// The first entry of the name in the character list, double-clicked: the first record of the name.
std::optional<std::string> ShowCharacter(LookupView& view, const std::string& name) {
  const CharacterLookup character = LookUpCharacter(view.store, name, std::nullopt, CharacterList::Characters);
  if (character.character == nullptr) {
    // The message makes the count exceed the load report's, so Lookup leaves `answered` false and
    // no sections are printed as text.
    view.messages.push_back(character.message);  // the detail view's own message
    return std::nullopt;
  }
  view.basicInfo = character.rows;
  view.basicInfoFields = character.fields;
  view.dropInfo = character.dropTable.rows;
  view.status = character.status;
  return std::nullopt;
}

std::optional<std::string> ShowDropTable(LookupView& view, const std::string& id) {
  const DropTableLookup table = LookUpDropTable(view.store, *ParseWholeNumber(id));
  // The reason prints the parsed number, not the word typed: "007" is reported as 7.
  if (table.table == nullptr) return "no drop table has the id " + std::to_string(*ParseWholeNumber(id));
  view.dropInfo = table.rows;
  return std::nullopt;
}

// As a drop table's row names it: `hp回复丹` is the item `HP回复丹`. A name no item has is not
// found, but who drops it is listed, as the window lists it.
std::optional<std::string> ShowItem(LookupView& view, const std::string& name) {
  const ItemLookup item = LookUpItem(view.store, name);
  // The rows and sources are copied before the item is tested, because a name without an item can
  // still have characters or bags that drop it.
  view.basicInfoFields = item.fields;
  view.basicInfo = item.rows;
  view.dropCharacters = NameTexts(item.sources.characters);
  view.dropBags = NameTexts(item.sources.luckyBags);
  if (item.item != nullptr) return std::nullopt;
  // Lets the text output print the sections although a reason is returned; the exit status is
  // still not found.
  view.shownThoughMissing = !view.dropCharacters.empty() || !view.dropBags.empty();
  return "no item is named " + GbkToUtf8(name);
}

std::optional<std::string> ShowLuckyBag(LookupView& view, const std::string& name) {
  const LuckyBagLookup bag = LookUpLuckyBag(view.store, name);
  // The test is on the drop table, so `dropInfo` is written only when there is a table to show.
  if (bag.dropTable.table == nullptr) {
    view.messages.push_back(bag.message);
    return std::nullopt;
  }
  view.dropInfo = bag.dropTable.rows;
  return std::nullopt;
}

// The window's searches, as its handlers run them (the same matcher), each name with how it
// matched.
std::optional<std::string> SearchCharacters(LookupView& view, const std::string& text) {
  // Blank text leaves the view as the load left it, with no message. The trimmed text serves this
  // test alone; the search gets the text as given.
  if (TrimSearchText(text).empty()) return std::nullopt;
  std::vector<FoundName> found = ExplainCharacterSearch(view.store, text);
  if (found.empty()) {
    view.messages.push_back(GbkText(kNoCharacterFoundMessage));
    return std::nullopt;
  }
  // The names must be copied before the next line moves `found` away.
  view.dropCharacters = FoundTexts(found);
  view.searchMatches = std::move(found);
  return std::nullopt;
}

std::optional<std::string> SearchItems(LookupView& view, const std::string& text) {
  if (TrimSearchText(text).empty()) return std::nullopt;
  std::vector<FoundName> found = ExplainItemSearch(view.store, text);
  if (found.empty()) {
    view.messages.push_back(GbkText(kNoItemFoundMessage));
    return std::nullopt;
  }
  view.itemList = FoundTexts(found);
  view.searchMatches = std::move(found);
  return std::nullopt;
}

std::optional<std::string> FilterItems(LookupView& view, const std::string& index) {
  view.itemList = NameTexts(FilterItemNames(view.store, *ParseWholeNumber(index)));
  return std::nullopt;
}

std::optional<std::string> CheckDropId(std::string_view word) {
  if (ParseWholeNumber(word)) return std::nullopt;
  // Tells a number too large from a word that is no number: 2147483648 does not parse but is all
  // digits, so the range is named, while "12a" gets the general message.
  if (LooksLikeWholeNumber(word)) {
    return "drop: the ID " + std::string(word) + " is out of range (from -2147483648 to 2147483647)";
  }
  return "drop: the ID must be a whole number, such as 12 or -2";
}

std::optional<std::string> CheckFilterIndex(std::string_view word) {
  const std::optional<int32_t> index = ParseWholeNumber(word);
  // The limit follows the list of choices, so a new choice widens both the accepted range and the
  // message.
  const int32_t count = static_cast<int32_t>(ItemTypeFilterChoices().size());
  if (index && *index >= 0 && *index < count) return std::nullopt;
  return "filter: the INDEX must be a number from 0 to " + std::to_string(count - 1);
}

std::optional<int32_t> ParseWholeNumber(std::string_view word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so "12a" parses as 12 with `end`
  // short of the word's end and is refused here. An empty word, a leading plus or space, and a
  // value beyond 32 bits set `error`.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The option bit is what marks a search: a command given kTakesExplain also gets "matches" in its
// JSON and loses the drop chances there.
bool IsNameSearch(const CliCommand& command) { return (command.options & kTakesExplain) != 0; }

}  // namespace tavrel
