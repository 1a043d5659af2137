#pragma once
// Building blocks of the views' constant vocabularies. Each vocabulary is written once as a
// table of ASCII keys or tokens with readable UTF-8 texts; the texts are converted to GBK once,
// when the table is first used.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/text_codec.h"

namespace tavrel {

// One row of a vocabulary: an ASCII key or token and its text in UTF-8.
struct KeyText {
  std::string_view key;
  std::string_view utf8;
};

// The GBK texts of a table, in the table's order.
template <size_t N>
std::vector<std::string> ConvertTexts(const KeyText (&rows)[N]) {
  std::vector<std::string> texts;
  texts.reserve(N);
  for (const KeyText& row : rows) texts.push_back(tavrel::Utf8ToGbk(row.utf8));
  return texts;
}

// A row that matches a value holding every one of its tokens (up to three; unused ones empty).
struct TokenRow {
  std::string_view tokens[3];
  std::string_view utf8;
};

// Whether `value` contains each non-empty token of `tokens` (plain byte-wise search). A row
// without tokens matches nothing.
inline bool HoldsAllTokens(std::string_view value, const std::string_view (&tokens)[3]) {
  bool any = false;
  for (std::string_view token : tokens) {
    if (token.empty()) continue;
    if (value.find(token) == std::string_view::npos) return false;
    any = true;
  }
  return any;
}

// The GBK texts of a table of token rows, in the table's order.
template <size_t N>
std::vector<std::string> ConvertTexts(const TokenRow (&rows)[N]) {
  std::vector<std::string> texts;
  texts.reserve(N);
  for (const TokenRow& row : rows) texts.push_back(tavrel::Utf8ToGbk(row.utf8));
  return texts;
}

// Key -> GBK label, for whole-key, case-sensitive look-ups.
class LabelTable {
 public:
  template <size_t N>
  explicit LabelTable(const KeyText (&rows)[N]) {
    labels_.reserve(N);
    for (const KeyText& row : rows) labels_.emplace(row.key, tavrel::Utf8ToGbk(row.utf8));
  }
  // The label of `key`, or, when the table has none, the key itself (as the files write it, in
  // Big5) converted as every text of the files is.
  std::string LabelOr(std::string_view key) const {
    auto it = labels_.find(key);
    return it == labels_.end() ? tavrel::ToSimplifiedGbk(key) : it->second;
  }

 private:
  std::unordered_map<std::string_view, std::string> labels_;
};

// A set of keys, for whole-key, case-sensitive membership tests.
class KeySet {
 public:
  template <size_t N>
  explicit KeySet(const std::string_view (&keys)[N]) : keys_(std::begin(keys), std::end(keys)) {}
  bool Contains(std::string_view key) const { return keys_.count(key) != 0; }

 private:
  std::unordered_set<std::string_view> keys_;
};

}  // namespace tavrel
