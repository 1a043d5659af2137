/*
 * Indexes known names by their pairs of neighbouring characters and offers the ones nearest to a
 * misspelt name. The constructor gives each distinct name one index, shared by names_ and
 * characters_ and listed in pairs_. Closest lowers and splits the query the same way, lets
 * Candidates rank names by shared pairs, and measures the edit distance of just those few.
 */
#include "views/name_suggestions.h"

#include <algorithm>
#include <unordered_set>

#include "store/text_helpers.h"

namespace tavrel {

namespace {

// Pairs of neighbouring characters, the name's start and end counting as character 0, so that a
// name of one character has pairs too.
template <typename Visit>
void ForEachPair(const std::vector<uint16_t>& characters, Visit visit) {
  // The text AB yields (0,A), (A,B) and (B,0), so a shared first or last character counts as a
  // shared pair too.
  uint16_t previous = 0;
  for (uint16_t c : characters) {
    visit((uint32_t{previous} << 16) | c);
    previous = c;
  }
  visit(uint32_t{previous} << 16);
}

// A pair held by more names than this says little; it is read only when the name has no rarer one.
constexpr size_t kCommonPair = 512;
// Names sharing the most pairs with the query that are measured.
constexpr size_t kMeasured = 48;

// Lengths 1 to 4 allow 1 edit, 5 and 6 allow 2, 7 allows 3.
size_t AllowedDistance(size_t length) { return std::max<size_t>(1, (length - 1) / 2); }

}  // namespace

std::vector<uint16_t> GbkCharacters(std::string_view gbk) {
  std::vector<uint16_t> characters;
  characters.reserve(gbk.size());
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    // A high byte that ends the text has no trail byte and is kept as a character of its own.
    if (b >= 0x81 && i + 1 < gbk.size()) {
      characters.push_back(static_cast<uint16_t>((b << 8) | static_cast<unsigned char>(gbk[++i])));
    } else {
      characters.push_back(b);
    }
  }
  return characters;
}

size_t EditDistance(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, size_t limit) {
  const size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  // One edit changes the length by at most one, so the gap in length is a lower bound of the
  // distance.
  if (gap > limit) return limit + 1;
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    size_t best = row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old value is the next column's diagonal, so it is saved before the single row is
      // overwritten.
      const size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      best = std::min(best, row[j]);
    }
    // The smallest value of a row cannot fall in later rows, so the result is already known to
    // exceed the limit.
    if (best > limit) return limit + 1;
  }
  return std::min(row[b.size()], limit + 1);
}

NameSuggester::NameSuggester(const std::vector<std::string>& names) {
  std::unordered_set<std::string> seen;
  for (const std::string& name : names) {
    std::string lowered = LowerAsciiGbk(name);
    if (!seen.insert(lowered).second) continue;
    const auto index = static_cast<uint32_t>(names_.size());
    names_.push_back(name);
    characters_.push_back(GbkCharacters(lowered));
    ForEachPair(characters_.back(), [&](uint32_t pair) {
      std::vector<uint32_t>& holders = pairs_[pair];
      // Names are indexed in ascending order, so a pair repeated within one name (AA in AAA) finds
      // its index at the back, and each list stays free of duplicates.
      if (holders.empty() || holders.back() != index) holders.push_back(index);
    });
  }
}

std::vector<uint32_t> NameSuggester::Candidates(const Characters& query) const {
  std::vector<const std::vector<uint32_t>*> lists;
  ForEachPair(query, [&](uint32_t pair) {
    if (auto it = pairs_.find(pair); it != pairs_.end()) lists.push_back(&it->second);
  });
  std::sort(lists.begin(), lists.end(), [](auto* x, auto* y) { return x->size() < y->size(); });
  std::unordered_map<uint32_t, uint32_t> shared;
  for (const auto* holders : lists) {
    // Lists run from shortest to longest, so all the remaining ones are common too. When even the
    // first is common, that one is read and the next ends the loop.
    if (holders->size() > kCommonPair && !shared.empty()) break;
    for (uint32_t index : *holders) ++shared[index];
  }
  std::vector<std::pair<uint32_t, uint32_t>> ranked(shared.begin(), shared.end());
  const size_t keep = std::min(ranked.size(), kMeasured);
  // The hash map has no fixed order; breaking ties by index makes the choice repeatable.
  std::partial_sort(ranked.begin(), ranked.begin() + keep, ranked.end(), [](const auto& x, const auto& y) {
    return x.second != y.second ? x.second > y.second : x.first < y.first;
  });
  std::vector<uint32_t> candidates;
  for (size_t k = 0; k < keep; ++k) candidates.push_back(ranked[k].first);
  return candidates;
}

std::vector<std::string> NameSuggester::Closest(std::string_view name, size_t count) const {
  const Characters query = GbkCharacters(LowerAsciiGbk(name));
  const size_t limit = AllowedDistance(query.size());
  std::vector<std::pair<size_t, uint32_t>> measured;
  for (uint32_t index : Candidates(query)) {
    const size_t distance = EditDistance(query, characters_[index], limit);
    // Distance 0 is the query itself apart from ASCII case, which is no suggestion; limit + 1
    // stands for too far.
    if (distance >= 1 && distance <= limit) measured.emplace_back(distance, index);
  }
  std::sort(measured.begin(), measured.end(), [&](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : names_[x.second] < names_[y.second];
  });
  std::vector<std::string> closest;
  for (size_t k = 0; k < measured.size() && k < count; ++k) closest.push_back(names_[measured[k].second]);
  return closest;
}

}  // namespace tavrel
