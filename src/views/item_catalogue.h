#pragma once
// The item detail's vocabulary: which fields are left out, the Chinese label of each field, and
// the readable form of jobs, attributes, effects, sex and type. All texts GBK; keys compared whole and
// case-sensitively.
#include <string>
#include <string_view>

namespace tavrel {

bool IsHiddenItemField(std::string_view key);

// The label of `key`, or `key` itself for a key without one.
std::string ItemFieldLabel(std::string_view key);

// The value as shown for the entry `key`; a token without a word stays as it is.
std::string FormatItemValue(std::string_view key, std::string_view value);

}  // namespace tavrel
