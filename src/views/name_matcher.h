#pragma once
// The name search: what a player types, matched against GBK names the ways Chinese players search.
//
// - text: the typed text occurs in the name on character boundaries, byte for byte (the item
//   search with ASCII letters in any case);
// - traditional: the typed text, its traditional characters simplified as the load simplifies
//   names, occurs in the name the same way (殭屍 finds 僵尸王);
// - pinyin, initials: a query with Latin letters (any case, blanks ignored) reads a run of
//   consecutive characters of the name: each Chinese character by one of its readings, in full
//   (jiangshi) or by its initial (js, or zh/ch/sh), mixed freely (jshi); the last may be cut
//   short while typing (tieji finds 铁甲). Every reading of a polyphonic character counts (长:
//   chang, zhang); ü is typed 'v' or 'u'. ASCII characters of the name read as themselves and
//   Chinese characters of the query stand for themselves. A character without a reading is
//   found only by itself. "initials" when each Chinese character gave its initial only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

enum class MatchKind { Text, Traditional, Pinyin, Initials };

// "text", "traditional", "pinyin", "initials".
const char* MatchKindWord(MatchKind kind);

// How a name matched.
struct NameMatch {
  MatchKind kind = MatchKind::Text;
  // GBK. Traditional: the simplified query. Pinyin, initials: the reading of each character of
  // the matched run, separated by blanks ("tie jia"; an ASCII or typed Chinese character as
  // itself). Text: empty.
  std::string reading;
};

enum class AsciiCase {
  Exact,   // ASCII letters of a name compare byte for byte (the character search)
  Ignore,  // ASCII letters compare without regard to case on both sides (the item search)
};

// One query, prepared once and matched against many names.
class NameMatcher {
 public:
  // `typed`: GBK, as the user typed it; full-width ASCII characters read as ASCII (ＨＰ as HP,
  // the ideographic space as a blank); white space at either end is trimmed. An empty query
  // matches every name (as text).
  NameMatcher(std::string_view typed, AsciiCase asciiCase);

  // The query as matched as text: trimmed (ASCII letters lowered when AsciiCase::Ignore).
  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }

  bool Matches(std::string_view name) const;
  // How `name` matches (the first of text, traditional, initials, pinyin that holds), or nothing.
  std::optional<NameMatch> Explain(std::string_view name) const;

 private:
  bool MatchesText(std::string_view name) const;
  bool MatchesSimplified(std::string_view name) const;
  bool MatchesReadings(std::string_view name, bool initialsOnly) const;
  std::optional<std::string> ReadingOfMatch(std::string_view name, bool initialsOnly) const;

  AsciiCase asciiCase_;
  std::string text_;
  // The query as typed, where it held full-width letters, digits or signs (text_ has them as
  // ASCII): a name written in full-width characters is still found by them. Empty otherwise.
  std::string typedText_;
  std::string simplified_;  // text_ with traditional characters simplified; empty when none were
  // The query as read against readings, blanks left out: an ASCII byte as typed, or a GBK
  // character (lead << 8 | trail), with the simplified form beside it (the same when none).
  std::vector<uint16_t> units_;
  std::vector<uint16_t> simplifiedUnits_;
  bool hasLetters_ = false;
};

// The query's traditional characters replaced by the simplified ones the load would make of
// them, every other byte kept (GBK in, GBK out).
std::string SimplifyTypedGbk(std::string_view gbk);

// The toneless readings of the GBK character `lead`, `trail` (lower case, ü as "v"), the usual
// reading first; none for a character without a reading or anything that is no character.
std::vector<std::string_view> GbkReadings(unsigned char lead, unsigned char trail);

}  // namespace tavrel
