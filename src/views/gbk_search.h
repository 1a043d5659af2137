#pragma once
// Searching GBK text for a fragment the user typed. GBK mixes single-byte ASCII characters with
// double-byte characters whose second byte can look like an ASCII letter, so every search here
// walks the text character by character and only matches whole characters: a fragment never
// matches the second byte of one character together with the first byte of the next.
#include <string>
#include <string_view>

namespace tavrel {

// `text` with every full-width form of an ASCII character (what an input method in full-width
// mode types for ＨＰ or １２: GBK A3A1-A3FD but ￥ A3A4, with ＄ A1E7 and ～ A1AB) and the
// ideographic space (A1A1) replaced by its ASCII twin, every other character kept whole.
std::string FoldFullWidthAscii(std::string_view text);

// `text` without the C white space (space, tab, line feed, vertical tab, form feed, carriage
// return) at either end; double-byte characters are stepped over whole.
std::string_view TrimSearchText(std::string_view text);

// Whether `fragment` occurs in `text` starting and ending on character boundaries, byte for
// byte. An empty fragment occurs everywhere.
bool ContainsWholeCharacters(std::string_view text, std::string_view fragment);

// The same, with ASCII letters of `text` compared without regard to case. `lowerFragment` must
// already have its ASCII capitals lowered (LowerAsciiGbk); bytes of double-byte characters are
// always compared exactly.
bool ContainsWholeCharactersIgnoringAsciiCase(std::string_view text, std::string_view lowerFragment);

}  // namespace tavrel
