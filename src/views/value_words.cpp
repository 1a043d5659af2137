/*
 * Replaces effect and sex tokens in stored values with GBK words and strips prefixes from symbols.
 * The UTF-8 tables are converted once, on first use, and a token's row number picks its word, so
 * the converted lists must keep the order of their tables.
 */
#include "views/value_words.h"

#include <vector>

#include "views/text_replace.h"
#include "views/vocabulary.h"

namespace tavrel {

namespace {

constexpr KeyText kEffectWords[] = {
    {"effFun_POISON", "中毒"}, {"effFun_STUN", "晕眩"},         {"effFun_WEAKEN", "虚弱"},
    {"effFun_SLOW", "缓慢"},   {"effFun_NO_MAGIC", "封武将计"}, {"effFun_NO_SPEC", "封必杀技"},
};

// `sexFEMALE` does not contain `sexMALE`, so the order only says which is tried first.
constexpr KeyText kSexWords[] = {
    {"sexMALE", "男"},
    {"sexFEMALE", "女"},
};

const std::vector<std::string>& EffectWords() {
  static const std::vector<std::string> words = ConvertTexts(kEffectWords);
  return words;
}

const std::vector<std::string>& SexWords() {
  static const std::vector<std::string> words = ConvertTexts(kSexWords);
  return words;
}

}  // namespace

std::string FormatEffects(std::string_view value) { return ReplaceAllTokens(value, kEffectWords, EffectWords()); }

std::string FormatSexes(std::string_view value) { return ReplaceAllTokens(value, kSexWords, SexWords()); }

std::string FormatFirstSex(std::string_view value, std::string_view suffix) {
  std::string text(value);
  // The table's order decides, not the value's: in "sexFEMALE,sexMALE" the second token is
  // replaced and the first stays.
  for (size_t i = 0; i < std::size(kSexWords); ++i) {
    if (ReplaceFirst(text, kSexWords[i].key, SexWords()[i] + std::string(suffix))) break;
  }
  return text;
}

std::string_view WithoutSymbolPrefix(std::string_view symbol, std::string_view prefix) {
  // The result is a view into the caller's characters, so it must not outlive them.
  if (symbol.size() > prefix.size() && symbol.starts_with(prefix)) symbol.remove_prefix(prefix.size());
  return symbol;
}

}  // namespace tavrel
