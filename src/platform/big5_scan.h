#pragma once
// Finds the bytes of a Big5 text that are no Big5 character: a byte that leads nothing, a lead
// byte whose pair the code page does not define or gives to a user-defined character (no standard
// character: it reads as '?'), a lead byte cut off by the line's end. Which pairs are defined is
// known from a table written at build time from the converter the game file conversion is made of.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct BadBytes {
  size_t offset = 0;
  size_t length = 0;  // 1 or 2
};

// The undecodable bytes of `text`, in order. A lead byte followed by an ASCII byte is bad alone;
// the ASCII byte is read as itself, as the conversion does.
std::vector<BadBytes> FindUndecodableBig5(std::string_view text);

// The bytes as upper-case hex, separated by blanks: "81 20".
std::string HexBytes(std::string_view bytes);

}  // namespace tavrel
