#pragma once
// The lists of names the window offers: every character, every drop table id, and the results
// of the two name searches and the item-type filter. Names point into the store; all GBK.
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"
#include "views/name_matcher.h"

namespace tavrel {

using NameList = std::vector<const std::string*>;

// The names themselves, in order.
std::vector<std::string> NameTexts(const NameList& names);

// Every character's name, in file order (`store.players` order).
NameList CharacterNames(const StoreData& store);
// Every drop table id as text, ascending.
std::vector<std::string> DropTableIdTexts(const StoreData& store);

// The name searches (views/name_matcher.h): `typed` is what the user typed, GBK; C white space at
// either end does not count. Each record found once, in list order; two records of one name are
// both listed.
// The characters (`store.players` order), their names' ASCII letters compared byte for byte as text.
NameList FindCharacterNames(const StoreData& store, std::string_view typed);
// The items (`store.items` order), ASCII letters in any case on both sides.
NameList FindItemNames(const StoreData& store, std::string_view typed);

// The same searches, each name with how it matched.
struct FoundName {
  const std::string* name;
  NameMatch match;
};
std::vector<FoundName> ExplainCharacterSearch(const StoreData& store, std::string_view typed);
std::vector<FoundName> ExplainItemSearch(const StoreData& store, std::string_view typed);

// The names of the items whose first `type` value the item-type filter's choice `choice` selects,
// in `store.items` order; none for a separator or a choice outside the list.
NameList FilterItemNames(const StoreData& store, int choice);

}  // namespace tavrel
