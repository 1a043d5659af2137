#pragma once
// Code-page conversions of the program: the game's Big5 (code page 950) text into the simplified
// GBK (code page 936) that the store holds, and GBK to and from UTF-8 at the program's edges.
// No conversion ever fails: what cannot be decoded or mapped becomes '?', and the rest of the text
// is kept.
#include <string>
#include <string_view>

namespace tavrel {

// The one conversion of game text: Big5 -> Unicode -> simplified Chinese -> GBK, one character at
// a time, by look-up in a table written at build time (platform/big5_gbk_table.h).
std::string ToSimplifiedGbk(std::string_view big5);
// The same conversion into `out`, whose storage is reused; pure ASCII text is copied as it is.
// `big5` must not point into `out`.
void ToSimplifiedGbk(std::string_view big5, std::string& out);

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
std::string Utf8ToBig5(std::string_view utf8);  // for tools that write game files

// A program text written in UTF-8 in the source, handed out in GBK. Converted once, then cached.
const std::string& GbkText(std::string_view utf8);

}  // namespace tavrel
