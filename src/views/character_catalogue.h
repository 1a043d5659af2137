#pragma once
// The character detail's vocabulary: which fields are left out, the Chinese label of each field,
// and the readable form of a few values. All texts GBK; keys compared whole and case-sensitively.
#include <string>
#include <string_view>

namespace tavrel {

bool IsHiddenCharacterField(std::string_view key);

// The label of `key`, or `key` itself for a key without one.
std::string CharacterFieldLabel(std::string_view key);

// The value (GBK) as shown: attack and defence attributes, the normal-attack effect, the status
// immunities and the sex are put into words, the office loses its "off_" prefix; every other
// value, and every token without a word, is shown as it is.
std::string FormatCharacterValue(std::string_view key, std::string_view value);

}  // namespace tavrel
