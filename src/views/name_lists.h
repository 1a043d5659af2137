#pragma once
// The lists of names the window offers: every character, every drop table id, and the results
// of the two name searches and the item-type filter. Names point into the store; all GBK.
#include <string>
#include <string_view>
#include <vector>

#include "views/name_matcher.h"

namespace tavrel {

using NameList = std::vector<const std::string*>;

// The names themselves, in order.
std::vector<std::string> NameTexts(const NameList& names);

// Every character's name, in file order (g_players order).
NameList CharacterNames();
// Every drop table id as text, ascending.
std::vector<std::string> DropTableIdTexts();

// The name searches (views/name_matcher.h): `typed` is what the user typed, GBK; C white space at
// either end does not count. Each record found once, in list order; two records of one name are
// both listed.
// The characters (g_players order), their names' ASCII letters compared byte for byte as text.
NameList FindCharacterNames(std::string_view typed);
// The items (g_items order), ASCII letters in any case on both sides.
NameList FindItemNames(std::string_view typed);

// The same searches, each name with how it matched.
struct FoundName {
  const std::string* name;
  NameMatch match;
};
std::vector<FoundName> ExplainCharacterSearch(std::string_view typed);
std::vector<FoundName> ExplainItemSearch(std::string_view typed);

// The names of the items whose first `type` value the item-type filter's choice `choice` selects,
// in g_items order; none for a separator or a choice outside the list.
NameList FilterItemNames(int choice);

}  // namespace tavrel
