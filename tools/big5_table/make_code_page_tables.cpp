// tavrel-make-code-page-tables OUTPUT.cpp: writes the program's GBK and Unicode code-page tables
// (platform/code_page_tables.h) as C++ source, every code asked of ICU once (icu_codecs.h). The
// build runs it; the program embeds what it writes.
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "icu_codecs.h"
#include "platform/byte_facts.h"
#include "platform/code_page_tables.h"

namespace {

using namespace tavrel;
using namespace tavrel::big5_table;

// The one UTF-16 unit that `utf8` holds (the decoders give only characters of the plane).
uint16_t OneUnit(const std::string& utf8) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  if (utf8.size() == 1 && b(0) < 0x80) return b(0);
  if (utf8.size() == 2) return static_cast<uint16_t>(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
  if (utf8.size() == 3) return static_cast<uint16_t>(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F));
  throw std::runtime_error("a decoded GBK code is not one character of the plane");
}

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c >= 0x10000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

uint16_t Pack(const std::string& bytes) {
  if (bytes.empty()) return kEncodesToNothing;  // a default-ignorable character the code page lacks
  if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 2) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8));
  }
  throw std::runtime_error("an encoded character is more than two bytes");
}

template <typename T>
void WriteArray(std::ofstream& out, const char* declaration, const T* values, size_t count) {
  out << declaration << " = {";
  char number[16];
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(number, sizeof number, "%s0x%0*X,", i % 12 == 0 ? "\n    " : " ", static_cast<int>(2 * sizeof(T)),
                  static_cast<unsigned>(values[i]));
    out << number;
  }
  out << "\n};\n\n";
}

int Run(const std::string& output) {
  static uint16_t gbkSingles[256];
  for (int b = 0; b < 256; ++b) gbkSingles[b] = OneUnit(IcuGbkToUtf8(std::string(1, static_cast<char>(b))));

  // A pair read as one character decodes to one unit; a lead byte that is bad alone decodes to
  // '?' and then the byte after it on its own.
  static uint16_t gbkPairs[kGbkPairCount];
  for (unsigned lead = kGbkFirstLead; lead <= kGbkLastLead; ++lead) {
    for (unsigned next = 0; next < 256; ++next) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(next)};
      const std::string decoded = IcuGbkToUtf8(std::string_view(pair, 2));
      // Appended, not "?" + a temporary string, on which GCC 12 warns falsely (-Wrestrict).
      std::string alone = "?";
      alone += IcuGbkToUtf8(std::string_view(pair + 1, 1));
      gbkPairs[GbkPairIndex(lead, next)] = decoded == alone ? 0 : OneUnit(decoded);
    }
  }

  static uint16_t gbkFromUnicode[0x10000];
  static uint16_t big5FromUnicode[0x10000];
  for (char32_t c = 0; c < 0x10000; ++c) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    gbkFromUnicode[c] = surrogate ? '?' : Pack(IcuUtf8ToGbk(Utf8Of(c)));
    big5FromUnicode[c] = surrogate ? '?' : Pack(IcuUtf8ToBig5(Utf8Of(c)));
  }

  // Beyond the plane neither code page has a character: each is '?', or nothing where the encoders
  // leave it out; those are written as ranges.
  std::vector<char32_t> leftOut;  // first, last, first, last...
  for (char32_t c = 0x10000; c <= 0x10FFFF; ++c) {
    const std::string gbk = IcuUtf8ToGbk(Utf8Of(c));
    if (gbk != IcuUtf8ToBig5(Utf8Of(c)) || (gbk != "?" && !gbk.empty())) {
      throw std::runtime_error("a character beyond the plane has a code in GBK or Big5");
    }
    if (!gbk.empty()) continue;
    if (!leftOut.empty() && leftOut.back() == c - 1) {
      leftOut.back() = c;
    } else {
      leftOut.push_back(c);
      leftOut.push_back(c);
    }
  }

  static uint8_t big5Kinds[kBig5PairCount];
  for (unsigned lead = kBig5FirstLead; lead <= kBig5LastLead; ++lead) {
    for (unsigned trail = kBig5FirstTrail; trail <= kBig5LastTrail; ++trail) {
      const auto t = static_cast<unsigned char>(trail);
      big5Kinds[Big5PairIndex(lead, trail)] =
          IsBig5TrailByte(t) ? static_cast<uint8_t>(IcuReadBig5Pair(static_cast<unsigned char>(lead), t)) : 0;
    }
  }

  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << "// Written by tavrel-make-code-page-tables from ICU (windows-936-2000, windows-950-2000).\n"
         "// Do not edit.\n"
         "#include \"platform/code_page_tables.h\"\n\nnamespace tavrel {\n\n";
  WriteArray(out, "const uint16_t kGbkSingleUnits[256]", gbkSingles, 256);
  WriteArray(out, "const uint16_t kGbkPairUnits[kGbkPairCount]", gbkPairs, kGbkPairCount);
  WriteArray(out, "const uint16_t kGbkFromUnicode[0x10000]", gbkFromUnicode, 0x10000);
  WriteArray(out, "const uint16_t kBig5FromUnicode[0x10000]", big5FromUnicode, 0x10000);
  WriteArray(out, "const uint8_t kBig5PairKinds[kBig5PairCount]", big5Kinds, kBig5PairCount);
  out << "const CodePointRange kLeftOutBeyondPlane[" << leftOut.size() / 2 << "] = {\n";
  for (size_t i = 0; i < leftOut.size(); i += 2) {
    char range[48];
    std::snprintf(range, sizeof range, "    {0x%05X, 0x%05X},\n", static_cast<unsigned>(leftOut[i]),
                  static_cast<unsigned>(leftOut[i + 1]));
    out << range;
  }
  out << "};\nconst size_t kLeftOutBeyondPlaneCount = " << leftOut.size() / 2 << ";\n\n";
  out << "}  // namespace tavrel\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "tavrel-make-code-page-tables: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavrel-make-code-page-tables OUTPUT.cpp\n");
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavrel-make-code-page-tables: %s\n", e.what());
    return 1;
  }
}
