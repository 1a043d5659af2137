#pragma once
// The character detail's vocabulary: which fields are left out, the Chinese label of each field,
// and the readable form of a few values. All texts GBK; keys compared whole and case-sensitively.
#include <string>
#include <string_view>

namespace tavrel {

bool IsHiddenCharacterField(std::string_view key);

// The label of `key`, or `key` itself for a key without one.
std::string CharacterFieldLabel(std::string_view key);

// The value as shown: attack and defence attributes, the normal-attack effect and the status
// immunities are put into words; every other value is shown as stored.
std::string FormatCharacterValue(std::string_view key, std::string_view value);

}  // namespace tavrel
