/*
 * Builds lists of names and ids by walking the store's records in their stored order. The searches
 * share two templates, one testing each name and one also keeping how it matched. NameList and
 * FoundName point at names inside the records, so they hold only while those records stay in
 * place.
 */
#include "views/name_lists.h"

#include <optional>

#include "store/store.h"
#include "views/item_type_filter.h"
#include "views/store_lookup.h"

namespace tavrel {

std::vector<std::string> NameTexts(const NameList& names) {
  std::vector<std::string> texts;
  texts.reserve(names.size());
  // Copies each name, so these texts outlive the store's records; no pointer may be null.
  for (const std::string* name : names) texts.push_back(*name);
  return texts;
}

NameList CharacterNames(const StoreData& store) {
  NameList names;
  names.reserve(store.players.size());
  // The loop variable must stay a reference: the address of a copy's name would dangle.
  for (const PlayerStruct& character : store.players) names.push_back(&character.name);
  return names;
}

std::vector<std::string> DropTableIdTexts(const StoreData& store) {
  std::vector<std::string> ids;
  ids.reserve(store.dropTables.size());
  for (const auto& [id, table] : store.dropTables) ids.push_back(std::to_string(id));
  return ids;
}

namespace {

template <typename Records>
NameList FindNames(const Records& records, std::string_view typed, AsciiCase asciiCase) {
  // Prepared once for all records; a blank query matches every name.
  const NameMatcher matcher(typed, asciiCase);
  NameList found;
  for (const auto& record : records) {
    if (matcher.Matches(record.name)) found.push_back(&record.name);
  }
  return found;
}

template <typename Records>
std::vector<FoundName> ExplainNames(const Records& records, std::string_view typed, AsciiCase asciiCase) {
  const NameMatcher matcher(typed, asciiCase);
  std::vector<FoundName> found;
  for (const auto& record : records) {
    // Explain gives a value for exactly the names Matches accepts, so both templates find the same
    // records.
    if (std::optional<NameMatch> match = matcher.Explain(record.name)) {
      found.push_back({&record.name, std::move(*match)});
    }
  }
  return found;
}

}  // namespace

NameList FindCharacterNames(const StoreData& store, std::string_view typed) {
  // Exact binds only ASCII in names: "JS" still matches pinyin initials j and s.
  return FindNames(store.players, typed, AsciiCase::Exact);
}

NameList FindItemNames(const StoreData& store, std::string_view typed) {
  return FindNames(store.items, typed, AsciiCase::Ignore);
}

std::vector<FoundName> ExplainCharacterSearch(const StoreData& store, std::string_view typed) {
  return ExplainNames(store.players, typed, AsciiCase::Exact);
}

std::vector<FoundName> ExplainItemSearch(const StoreData& store, std::string_view typed) {
  // Must keep the case rule of FindItemNames, or the two searches would disagree.
  return ExplainNames(store.items, typed, AsciiCase::Ignore);
}

NameList FilterItemNames(const StoreData& store, int choice) {
  NameList matching;
  for (const ItemStruct& item : store.items) {
    const std::optional<std::string_view> type = FindFirstField(item, "type");
    // An item without a type is left out whatever the choice.
    if (type && MatchesItemTypeFilter(choice, *type)) matching.push_back(&item.name);
  }
  return matching;
}

}  // namespace tavrel
