#include "views/name_matcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/byte_facts.h"
#include "store/text_helpers.h"
#include "views/gbk_search.h"
#include "views/pinyin_table.h"

namespace tavrel {

namespace {

constexpr uint16_t kFirstPair = 0x100;  // a unit at or above this is a double-byte character

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

uint16_t Pack(unsigned char lead, unsigned char trail) { return static_cast<uint16_t>(lead << 8 | trail); }

// One character of a GBK text: a lead byte with a byte after it is two bytes, anything else one.
struct Character {
  uint16_t unit;  // the byte, or the pair packed
  size_t length;
};

Character CharacterAt(std::string_view text, size_t position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (IsLeadByte(lead) && position + 1 < text.size()) {
    return {Pack(lead, static_cast<unsigned char>(text[position + 1])), 2};
  }
  return {lead, 1};
}

// The readings of a packed double-byte character, as indexes into kPinyinSyllables.
struct ReadingRange {
  const uint16_t* begin = nullptr;
  const uint16_t* end = nullptr;
};

ReadingRange ReadingsOf(uint16_t unit) {
  const unsigned lead = unit >> 8;
  const unsigned trail = unit & 0xFF;
  if (lead < kGbkFirstLead || lead > kGbkLastLead || trail < kGbkFirstTrail || trail > kGbkLastTrail) return {};
  const size_t index = PinyinPairIndex(lead, trail);
  return {kPinyinReadings + kPinyinReadingStart[index], kPinyinReadings + kPinyinReadingStart[index + 1]};
}

// What the search asks of the readings table most often, worked out once from it: each
// syllable's length, and for each character the first letters of its readings (bit 0 for 'a'),
// so that most characters are passed over with one look-up.
struct ReadingFacts {
  std::vector<uint8_t> syllableLengths;
  std::vector<uint32_t> firstLetters;  // by GBK pair index

  ReadingFacts() : syllableLengths(kPinyinSyllableCount), firstLetters(kPinyinPairCount, 0) {
    for (size_t s = 0; s < kPinyinSyllableCount; ++s) {
      syllableLengths[s] = static_cast<uint8_t>(strnlen(kPinyinSyllables[s], kSyllableSize));
    }
    for (size_t i = 0; i < kPinyinPairCount; ++i) {
      for (uint16_t r = kPinyinReadingStart[i]; r < kPinyinReadingStart[i + 1]; ++r) {
        firstLetters[i] |= uint32_t{1} << (kPinyinSyllables[kPinyinReadings[r]][0] - 'a');
      }
    }
  }
};

const ReadingFacts& Facts() {
  static const ReadingFacts facts;
  return facts;
}

std::string_view Syllable(uint16_t index) {
  return std::string_view(kPinyinSyllables[index], Facts().syllableLengths[index]);
}

// Whether any reading of the character (a GBK pair) begins with the lower-case letter.
bool HasReadingStartingWith(uint16_t unit, char letter) {
  const unsigned lead = unit >> 8;
  const unsigned trail = unit & 0xFF;
  if (lead < kGbkFirstLead || lead > kGbkLastLead || trail < kGbkFirstTrail || trail > kGbkLastTrail) return false;
  return (Facts().firstLetters[PinyinPairIndex(lead, trail)] >> (letter - 'a')) & 1;
}

uint16_t Simplified(uint16_t unit) {
  if (unit < kFirstPair) return unit;
  const TraditionalPair* end = kTraditionalPairs + kTraditionalPairCount;
  const TraditionalPair* found = std::lower_bound(
      kTraditionalPairs, end, unit, [](const TraditionalPair& pair, uint16_t key) { return pair.traditional < key; });
  return found != end && found->traditional == unit ? found->simplified : unit;
}

// A typed letter against a letter of a reading: any case; 'u' also stands for ü ('v').
bool LetterMatches(uint16_t typed, char reading) {
  const char c = LowerAscii(static_cast<char>(typed));
  return c == reading || (c == 'u' && reading == 'v');
}

bool IsZhChSh(std::string_view syllable) { return syllable.size() > 2 && syllable[1] == 'h' && syllable[0] != 'h'; }

// The positions of the query reached so far, as flags (query positions 0..n).
class Positions {
 public:
  explicit Positions(size_t count) : heap_(count > kLocal ? count : 0), flags_(count > kLocal ? heap_.data() : local_) {
    std::fill(flags_, flags_ + count, 0);
  }
  uint8_t& operator[](size_t i) { return flags_[i]; }

 private:
  static constexpr size_t kLocal = 128;
  uint8_t local_[kLocal];
  std::vector<uint8_t> heap_;
  uint8_t* flags_;
};

}  // namespace

const char* MatchKindWord(MatchKind kind) {
  switch (kind) {
    case MatchKind::Text: return "text";
    case MatchKind::Traditional: return "traditional";
    case MatchKind::Pinyin: return "pinyin";
    case MatchKind::Initials: return "initials";
  }
  return "text";
}

std::string SimplifyTypedGbk(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size());
  for (size_t position = 0; position < gbk.size();) {
    const Character c = CharacterAt(gbk, position);
    if (c.length == 2) {
      const uint16_t simplified = Simplified(c.unit);
      out += static_cast<char>(simplified >> 8);
      out += static_cast<char>(simplified & 0xFF);
    } else {
      out += gbk[position];
    }
    position += c.length;
  }
  return out;
}

std::vector<std::string_view> GbkReadings(unsigned char lead, unsigned char trail) {
  std::vector<std::string_view> readings;
  const ReadingRange range = ReadingsOf(Pack(lead, trail));
  for (const uint16_t* r = range.begin; r != range.end; ++r) readings.push_back(Syllable(*r));
  return readings;
}

NameMatcher::NameMatcher(std::string_view typed, AsciiCase asciiCase) : asciiCase_(asciiCase) {
  const auto asMatched = [asciiCase](std::string_view text) {
    return asciiCase == AsciiCase::Ignore ? LowerAsciiGbk(text) : std::string(text);
  };
  const std::string folded = FoldFullWidthAscii(typed);
  const std::string_view trimmed = TrimSearchText(folded);
  text_ = asMatched(trimmed);
  if (folded != typed) typedText_ = asMatched(TrimSearchText(typed));
  simplified_ = SimplifyTypedGbk(text_);
  if (simplified_ == text_) simplified_.clear();
  for (size_t position = 0; position < trimmed.size();) {
    const Character c = CharacterAt(trimmed, position);
    position += c.length;
    if (c.length == 1 && IsCWhiteSpace(static_cast<unsigned char>(c.unit))) continue;
    hasLetters_ = hasLetters_ || (c.length == 1 && IsLetter(static_cast<char>(c.unit)));
    units_.push_back(c.unit);
    simplifiedUnits_.push_back(Simplified(c.unit));
  }
}

bool NameMatcher::MatchesText(std::string_view name) const {
  const auto contains = [this, name](const std::string& fragment) {
    return asciiCase_ == AsciiCase::Exact ? ContainsWholeCharacters(name, fragment)
                                          : ContainsWholeCharactersIgnoringAsciiCase(name, fragment);
  };
  return contains(text_) || (!typedText_.empty() && contains(typedText_));
}

bool NameMatcher::MatchesSimplified(std::string_view name) const {
  if (simplified_.empty()) return false;
  return asciiCase_ == AsciiCase::Exact ? ContainsWholeCharacters(name, simplified_)
                                        : ContainsWholeCharactersIgnoringAsciiCase(name, simplified_);
}

bool NameMatcher::Matches(std::string_view name) const {
  return MatchesText(name) || MatchesSimplified(name) || MatchesReadings(name, false);
}

namespace {

// What one character of a name does with the query at position `at`: each step calls `reach`
// with the query position after it (and the reading used, or an empty view for a character read
// as itself). A step that uses up the query while cutting the last reading short calls `reach`
// with the query's end. `readings` lists the choices in the order an explanation prefers them.
struct Step {
  const std::vector<uint16_t>& units;
  const std::vector<uint16_t>& simplifiedUnits;
  AsciiCase asciiCase;
  bool initialsOnly;

  template <typename Reach>
  bool Take(Character c, size_t at, Reach&& reach) const {
    const size_t n = units.size();
    const uint16_t unit = units[at];
    if (c.length == 1) {
      const char byte = static_cast<char>(c.unit);
      // A blank inside the name is stepped over: blanks in the query are left out.
      if (at > 0 && IsCWhiteSpace(static_cast<unsigned char>(byte))) return reach(at, std::string_view(), false);
      if (unit >= kFirstPair) return false;
      const bool same = asciiCase == AsciiCase::Ignore ? LowerAscii(byte) == LowerAscii(static_cast<char>(unit))
                                                       : byte == static_cast<char>(unit);
      return same && reach(at + 1, std::string_view(&byte, 1), false);
    }
    if (unit >= kFirstPair) {
      return (c.unit == unit || c.unit == simplifiedUnits[at]) && reach(at + 1, std::string_view(), false);
    }
    if (!IsLetter(static_cast<char>(unit)) || !HasReadingStartingWith(c.unit, LowerAscii(static_cast<char>(unit))))
      return false;
    const ReadingRange range = ReadingsOf(c.unit);
    for (const uint16_t* r = range.begin; r != range.end; ++r) {
      const std::string_view syllable = Syllable(*r);
      if (!initialsOnly) {
        size_t i = 0;
        while (i < syllable.size() && at + i < n && units[at + i] < kFirstPair &&
               LetterMatches(units[at + i], syllable[i]))
          ++i;
        // The whole syllable, or the rest of the query as its beginning (the last one typed).
        if ((i == syllable.size() || at + i == n) && reach(at + i, syllable, true)) return true;
      }
      if (!LetterMatches(unit, syllable[0])) continue;
      if (IsZhChSh(syllable) && at + 1 < n && units[at + 1] < kFirstPair && LetterMatches(units[at + 1], 'h') &&
          reach(at + 2, syllable, true))
        return true;
      if (reach(at + 1, syllable, true)) return true;
    }
    return false;
  }
};

}  // namespace

namespace {

// The reading of a name for a query of fewer than 64 units: the positions reached are the bits of
// one word.
bool ReadsShortQuery(std::string_view name, const Step& step, size_t n) {
  uint64_t current = 0;
  for (size_t position = 0; position < name.size();) {
    const Character c = CharacterAt(name, position);
    position += c.length;
    current |= 1;  // a run may begin at any character
    uint64_t next = 0;
    for (uint64_t bits = current; bits != 0; bits &= bits - 1) {
      const auto at = static_cast<size_t>(std::countr_zero(bits));
      const bool done = step.Take(c, at, [&](size_t after, std::string_view, bool) {
        if (after == n) return true;
        next |= uint64_t{1} << after;
        return false;
      });
      if (done) return true;
    }
    current = next;
  }
  return false;
}

}  // namespace

bool NameMatcher::MatchesReadings(std::string_view name, bool initialsOnly) const {
  if (!hasLetters_) return false;
  const size_t n = units_.size();
  const Step step{units_, simplifiedUnits_, asciiCase_, initialsOnly};
  if (n < 64) return ReadsShortQuery(name, step, n);
  // Where the query stands after each character: a run may begin at any character.
  Positions current(n + 1);
  Positions next(n + 1);
  for (size_t position = 0; position < name.size();) {
    const Character c = CharacterAt(name, position);
    position += c.length;
    current[0] = 1;
    bool done = false;
    for (size_t at = 0; at < n && !done; ++at) {
      if (!current[at]) continue;
      done = step.Take(c, at, [&](size_t after, std::string_view, bool) {
        if (after == n) return true;
        next[after] = 1;
        return false;
      });
    }
    if (done) return true;
    for (size_t at = 0; at <= n; ++at) {
      current[at] = next[at];
      next[at] = 0;
    }
  }
  return false;
}

std::optional<std::string> NameMatcher::ReadingOfMatch(std::string_view name, bool initialsOnly) const {
  const size_t n = units_.size();
  const Step step{units_, simplifiedUnits_, asciiCase_, initialsOnly};
  std::vector<uint8_t> failed((name.size() + 1) * (n + 1), 0);
  std::vector<std::string> reading;  // one entry per character read
  bool anyReading = false;

  // Whether the query from `at` on reads the name from `position` on.
  auto tryFrom = [&](auto& self, size_t position, size_t at) -> bool {
    if (at == n) return true;
    if (position >= name.size() || failed[position * (n + 1) + at]) return false;
    const Character c = CharacterAt(name, position);
    const bool found = step.Take(c, at, [&](size_t after, std::string_view syllable, bool isReading) {
      reading.emplace_back(isReading || !syllable.empty() ? std::string(syllable)
                                                          : std::string(name.substr(position, c.length)));
      if (self(self, position + c.length, after)) {
        anyReading = anyReading || isReading;
        return true;
      }
      reading.pop_back();
      return false;
    });
    if (!found) failed[position * (n + 1) + at] = 1;
    return found;
  };
  for (size_t start = 0; start < name.size(); start += CharacterAt(name, start).length) {
    if (!tryFrom(tryFrom, start, 0)) continue;
    if (!anyReading) return std::nullopt;  // ASCII and Chinese characters only: not a reading
    std::string joined;
    for (const std::string& part : reading) {
      if (part.empty() || IsCWhiteSpace(static_cast<unsigned char>(part[0]))) continue;
      if (!joined.empty()) joined += ' ';
      joined += part;
    }
    return joined;
  }
  return std::nullopt;
}

std::optional<NameMatch> NameMatcher::Explain(std::string_view name) const {
  if (MatchesText(name)) return NameMatch{MatchKind::Text, std::string()};
  if (MatchesSimplified(name)) return NameMatch{MatchKind::Traditional, simplified_};
  if (!MatchesReadings(name, false)) return std::nullopt;
  if (MatchesReadings(name, true)) {
    if (std::optional<std::string> reading = ReadingOfMatch(name, true))
      return NameMatch{MatchKind::Initials, *reading};
  }
  if (std::optional<std::string> reading = ReadingOfMatch(name, false)) return NameMatch{MatchKind::Pinyin, *reading};
  // Read without any reading (ASCII across a blank of the name): a text match.
  return NameMatch{MatchKind::Text, std::string()};
}

}  // namespace tavrel
