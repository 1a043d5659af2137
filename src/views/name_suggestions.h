#pragma once
// "Did you mean": the known names closest to a name that matches none, found through an index of
// character pairs, so that a look-up reads the few names sharing pairs with it instead of all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrel {

class NameSuggester {
 public:
  // `names` in GBK, as they are to be shown; they are compared with ASCII capitals lowered, and of
  // names equal so compared the first is kept.
  explicit NameSuggester(const std::vector<std::string>& names);

  // Up to `count` known names closest to `name` (GBK, compared with ASCII capitals lowered) by
  // edit distance over characters, nearest first, ties in byte order. A name is offered only when
  // it is at most max(1, (n - 1) / 2) edits away, n being the length of `name` in characters.
  std::vector<std::string> Closest(std::string_view name, size_t count = 3) const;

 private:
  using Characters = std::vector<uint16_t>;

  std::vector<uint32_t> Candidates(const Characters& query) const;

  std::vector<std::string> names_;
  std::vector<Characters> characters_;
  std::unordered_map<uint32_t, std::vector<uint32_t>> pairs_;  // pair of characters -> names holding it
};

// The characters of a GBK text: a double-byte character is one, every other byte one.
std::vector<uint16_t> GbkCharacters(std::string_view gbk);

// The edit distance between two character sequences, or `limit` + 1 when it exceeds `limit`.
size_t EditDistance(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, size_t limit);

}  // namespace tavrel
