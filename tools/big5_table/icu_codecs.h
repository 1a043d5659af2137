#pragma once
// The code-page conversions done by ICU itself (windows-936-2000 for GBK, windows-950-2000 for
// Big5), whole texts at a time, each unit that cannot be decoded or encoded written as '?'. The
// build asks them of every code to write the program's tables (make_code_page_tables.cpp); the
// tests hold the program's table-driven conversions against them.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrel::big5_table {

std::string IcuGbkToUtf8(std::string_view gbk);
std::string IcuUtf8ToGbk(std::string_view utf8);
std::string IcuUtf8ToBig5(std::string_view utf8);

// What the Big5 converter reads a lead byte and a trail byte as.
enum class IcuBig5Pair : uint8_t {
  kUndecoded = 0,    // no character: the pair is bad
  kUserDefined = 1,  // a private-use character, no standard one
  kStandard = 2,
};
IcuBig5Pair IcuReadBig5Pair(unsigned char lead, unsigned char trail);

}  // namespace tavrel::big5_table
