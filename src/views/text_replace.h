#pragma once
// Small text edits used by the views: filling the name into a message, and putting a label in
// place of a token of a value. No text is ever used as a printf format.
#include <string>
#include <string_view>
#include <vector>

#include "store/text_helpers.h"  // FillPlaceholder, ReplaceFirst

namespace tavrel {

// Where a token of a table stands in a value: its offset and its row in the table.
struct TokenAt {
  size_t at;
  size_t row;
};

// Every occurrence of the table's keys in `value`, left to right, none overlapping another.
template <typename Row, size_t N>
std::vector<TokenAt> FindTokens(std::string_view value, const Row (&rows)[N]) {
  std::vector<TokenAt> found;
  for (size_t at = 0; at < value.size();) {
    size_t row = 0;
    while (row < N && value.substr(at, rows[row].key.size()) != rows[row].key) ++row;
    if (row == N) {
      ++at;
      continue;
    }
    found.push_back(TokenAt{at, row});
    at += rows[row].key.size();
  }
  return found;
}

// Every occurrence of the table's keys in `value` replaced by the label of its row.
template <typename Row, size_t N>
std::string ReplaceAllTokens(std::string_view value, const Row (&rows)[N], const std::vector<std::string>& labels) {
  std::string text;
  size_t done = 0;
  for (const TokenAt& token : FindTokens(value, rows)) {
    text.append(value.substr(done, token.at - done));
    text += labels[token.row];
    done = token.at + rows[token.row].key.size();
  }
  text.append(value.substr(done));
  return text;
}

// Whether `text` contains `token` (plain byte-wise search).
inline bool ContainsToken(std::string_view text, std::string_view token) {
  return text.find(token) != std::string_view::npos;
}

}  // namespace tavrel
