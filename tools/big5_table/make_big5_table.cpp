// tavrel-make-big5-table OUTPUT.cpp [DICTIONARY]: writes the program's Big5 -> simplified GBK
// table as C++ source, every Big5 code converted once through ICU and OpenCC (see big5_chain.h).
// The build runs it; the program embeds what it writes.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "big5_chain.h"
#include "platform/big5_gbk_table.h"
#include "platform/byte_facts.h"

namespace {

using namespace tavrel;
using tavrel::big5_table::Big5Chain;
using tavrel::big5_table::DefaultCharacterDictionary;

// One or two GBK bytes: the first in the low byte, the second (or 0) in the high byte.
uint16_t Pack(const std::string& gbk) {
  if (gbk.size() == 1) return static_cast<unsigned char>(gbk[0]);
  if (gbk.size() == 2) {
    return static_cast<uint16_t>(static_cast<unsigned char>(gbk[0]) | (static_cast<unsigned char>(gbk[1]) << 8));
  }
  return '?';
}

void WriteArray(std::ofstream& out, const char* declaration, const uint16_t* values, size_t count) {
  out << declaration << " = {";
  char number[16];
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(number, sizeof number, "%s0x%04X,", i % 12 == 0 ? "\n    " : " ", values[i]);
    out << number;
  }
  out << "\n};\n\n";
}

int Run(const std::string& output, const std::string& dictionary) {
  const Big5Chain chain(dictionary);
  uint16_t singles[256];
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    singles[b] = Pack(b < 0x80 ? std::string(1, byte) : chain.ConvertCharacter(std::string_view(&byte, 1)));
  }
  static uint16_t pairs[kBig5PairCount];
  for (unsigned lead = kBig5FirstLead; lead <= kBig5LastLead; ++lead) {
    for (unsigned trail = kBig5FirstTrail; trail <= kBig5LastTrail; ++trail) {
      const bool validTrail = IsBig5TrailByte(static_cast<unsigned char>(trail));
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      pairs[Big5PairIndex(lead, trail)] = validTrail ? Pack(chain.ConvertCharacter(std::string_view(pair, 2))) : '?';
    }
  }

  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << "// Written by tavrel-make-big5-table from ICU (windows-950-2000, windows-936-2000) and\n"
         "// OpenCC's traditional-to-simplified character dictionary. Do not edit.\n"
         "#include \"platform/big5_gbk_table.h\"\n\nnamespace tavrel {\n\n";
  WriteArray(out, "const uint16_t kBig5SingleBytes[256]", singles, 256);
  WriteArray(out, "const uint16_t kBig5Pairs[kBig5PairCount]", pairs, kBig5PairCount);
  out << "}  // namespace tavrel\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "tavrel-make-big5-table: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: tavrel-make-big5-table OUTPUT.cpp [OPENCC-CHARACTER-DICTIONARY]\n");
    return 2;
  }
  try {
    return Run(argv[1], argc == 3 ? argv[2] : DefaultCharacterDictionary());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavrel-make-big5-table: %s\n", e.what());
    return 1;
  }
}
