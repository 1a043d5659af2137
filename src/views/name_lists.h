#pragma once
// The lists of names the window offers: every character, every drop table id, and the results
// of the two name searches and the item-type filter. Names point into the store; all GBK.
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

using NameList = std::vector<const std::string*>;

// The names themselves, in order.
std::vector<std::string> NameTexts(const NameList& names);

// Every character's name, in file order (g_players order).
NameList CharacterNames();
// Every drop table id as text, ascending.
std::vector<std::string> DropTableIdTexts();

// The names of the characters whose name holds `fragment` on character boundaries, in file order.
// `fragment` is taken as it is (the caller trims what the user typed).
NameList FindCharacterNames(std::string_view fragment);

// The names of the items whose name holds `lowerFragment` on character boundaries, ASCII letters
// in any case, in g_items order. `lowerFragment` has its ASCII capitals lowered already.
NameList FindItemNames(std::string_view lowerFragment);

// The names of the items whose first `type` value the item-type filter's choice `choice` selects,
// in g_items order; none for a separator or a choice outside the list.
NameList FilterItemNames(int choice);

}  // namespace tavrel
