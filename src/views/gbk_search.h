#pragma once
// Searching GBK text for a fragment the user typed. GBK mixes single-byte ASCII characters with
// double-byte characters whose second byte can look like an ASCII letter, so every search here
// walks the text character by character and only matches whole characters: a fragment never
// matches the second byte of one character together with the first byte of the next.
#include <string_view>

namespace tavrel {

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
