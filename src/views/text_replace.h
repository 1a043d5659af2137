#pragma once
// Small text edits used by the views: filling the name into a message, and putting a label in
// place of a token of a value. No text is ever used as a printf format.
#include <string>
#include <string_view>

// `pattern` with its first "%s" replaced by `value` (taken literally, '%' and all).
std::string FillPlaceholder(std::string_view pattern, std::string_view value);

// Replaces the first occurrence of `token` in `text` by `replacement`; false when there is none.
bool ReplaceFirst(std::string& text, std::string_view token, std::string_view replacement);

// Whether `text` contains `token` (plain byte-wise search).
inline bool ContainsToken(std::string_view text, std::string_view token) {
  return text.find(token) != std::string_view::npos;
}
