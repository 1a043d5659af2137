// tavrel-make-pinyin-table OUTPUT.cpp UNIHAN_READINGS [DICTIONARY]: writes the name search's
// tables (views/pinyin_table.h) as C++ source, for every character GBK holds:
// - its Mandarin readings, toneless, from Unicode's Unihan_Readings.txt (as Debian's
//   unicode-data ships it, bzip2-compressed, or plain): kMandarin (the usual reading),
//   kXHC1983 (every reading of the modern standard dictionary: 长 chang and zhang, 行 xing and
//   hang, 重 zhong and chong) and kHanyuPinlu (readings counted in modern texts, neutral tones
//   included). kHanyuPinyin is left out: its historical dictionary adds readings nobody types
//   (行 heng, 重 tong, 女 ru), each a false match;
// - the character the load's simplification makes of it (OpenCC's character dictionary, through
//   the same chain as the Big5 table), where that differs.
// The build runs it; the program embeds what it writes.
#include <bzlib.h>
#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "big5_chain.h"
#include "views/pinyin_table.h"

namespace {

using namespace tavrel;
using tavrel::big5_table::Big5Chain;
using tavrel::big5_table::DefaultCharacterDictionary;

// The fields read, in the order their readings are listed (the usual reading first).
const char* const kReadingFields[] = {"kMandarin", "kXHC1983", "kHanyuPinlu"};

std::string ReadPlain(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReadBzip2(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  int error = BZ_OK;
  BZFILE* bz = BZ2_bzReadOpen(&error, file, 0, 0, nullptr, 0);
  std::string text;
  char buffer[1 << 16];
  while (error == BZ_OK) {
    const int n = BZ2_bzRead(&error, bz, buffer, sizeof buffer);
    if (error == BZ_OK || error == BZ_STREAM_END) text.append(buffer, static_cast<size_t>(n));
  }
  BZ2_bzReadClose(nullptr, bz);
  std::fclose(file);
  if (error != BZ_STREAM_END) throw std::runtime_error("cannot decompress " + path);
  return text;
}

std::string ReadUnihan(const std::string& path) {
  return path.size() > 4 && path.ends_with(".bz2") ? ReadBzip2(path) : ReadPlain(path);
}

// A reading with its tone marks taken off, ü as 'v'; empty unless it is then letters only.
std::string Toneless(const std::string& reading) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no NFD normaliser");
  const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(reading), status);
  std::string out;
  for (int32_t i = 0; i < decomposed.length(); ++i) {
    const char16_t c = decomposed.charAt(i);
    if (c >= 0x300 && c <= 0x36F) continue;  // tone marks (and the circumflex of ê)
    if ((c == u'u' || c == u'U') && i + 1 < decomposed.length() && decomposed.charAt(i + 1) == 0x308) {
      out += 'v';
      ++i;
      continue;
    }
    if (c >= u'A' && c <= u'Z') {
      out += static_cast<char>(c - u'A' + 'a');
    } else if (c >= u'a' && c <= u'z') {
      out += static_cast<char>(c);
    } else {
      return std::string();
    }
  }
  return out.size() < kSyllableSize ? out : std::string();
}

// The readings a field's value gives: "zhǎng" (kMandarin), "0121.040:cháng 1456.020:zhǎng"
// (kXHC1983), "zhǎng(1879) cháng(1179)" (kHanyuPinlu).
std::vector<std::string> FieldReadings(const std::string& value) {
  std::vector<std::string> readings;
  std::istringstream words(value);
  std::string word;
  while (words >> word) {
    if (const size_t colon = word.find(':'); colon != std::string::npos) word.erase(0, colon + 1);
    if (const size_t count = word.find('('); count != std::string::npos) word.erase(count);
    std::istringstream pieces(word);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
      const std::string toneless = Toneless(piece);
      if (!toneless.empty()) readings.push_back(toneless);
    }
  }
  return readings;
}

using Readings = std::map<UChar32, std::vector<std::string>>;

Readings ParseUnihan(const std::string& text) {
  std::map<UChar32, std::vector<std::string>> byField[std::size(kReadingFields)];
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with("U+")) continue;
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    const std::string field = line.substr(tab1 + 1, tab2 - tab1 - 1);
    for (size_t f = 0; f < std::size(kReadingFields); ++f) {
      if (field != kReadingFields[f]) continue;
      const UChar32 c = static_cast<UChar32>(std::stoul(line.substr(2, tab1 - 2), nullptr, 16));
      std::string value = line.substr(tab2 + 1);
      if (!value.empty() && value.back() == '\r') value.pop_back();
      byField[f][c] = FieldReadings(value);
    }
  }
  Readings readings;
  for (const auto& field : byField) {
    for (const auto& [c, list] : field) {
      std::vector<std::string>& all = readings[c];
      for (const std::string& reading : list) {
        if (std::find(all.begin(), all.end(), reading) == all.end()) all.push_back(reading);
      }
    }
  }
  if (readings.size() < 20000) throw std::runtime_error("the Unihan readings hold too few characters");
  return readings;
}

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// The one character a GBK pair stands for, or -1. Compatibility ideographs (GBK's FE.. and A9..
// rows hold a few) take the readings of the character they stand for.
UChar32 DecodeGbkPair(UConverter* gbk, unsigned lead, unsigned trail) {
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  UChar out[4];
  UErrorCode status = U_ZERO_ERROR;
  ucnv_reset(gbk);
  const int32_t n = ucnv_toUChars(gbk, out, 4, bytes, 2, &status);
  if (U_FAILURE(status) || n < 1) return -1;
  icu::UnicodeString text(out, n);
  if (text.countChar32() != 1 || text.char32At(0) == 0xFFFD || text.char32At(0) == 0x1A) return -1;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  text = nfc->normalize(text, status);
  return U_SUCCESS(status) && text.countChar32() == 1 ? text.char32At(0) : -1;
}

struct Tables {
  std::vector<std::string> syllables;  // sorted
  std::vector<uint16_t> starts;        // kPinyinPairCount + 1
  std::vector<uint16_t> readings;
  std::vector<std::pair<uint16_t, uint16_t>> traditional;
};

Tables Build(const Readings& unihan, const Big5Chain& chain) {
  std::unique_ptr<UConverter, ConverterCloser> gbk;
  UErrorCode status = U_ZERO_ERROR;
  gbk.reset(ucnv_open("windows-936-2000", &status));
  if (U_FAILURE(status)) throw std::runtime_error("cannot open the converter windows-936-2000");

  std::vector<const std::vector<std::string>*> perPair(kPinyinPairCount, nullptr);
  std::set<std::string> syllables;
  Tables tables;
  for (unsigned lead = kGbkFirstLead; lead <= kGbkLastLead; ++lead) {
    for (unsigned trail = kGbkFirstTrail; trail <= kGbkLastTrail; ++trail) {
      if (trail == 0x7F) continue;
      const UChar32 c = DecodeGbkPair(gbk.get(), lead, trail);
      if (c < 0) continue;
      if (const auto found = unihan.find(c); found != unihan.end()) {
        perPair[PinyinPairIndex(lead, trail)] = &found->second;
        syllables.insert(found->second.begin(), found->second.end());
      }
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string simplified = chain.SimplifyGbkCharacter(std::string_view(bytes, 2));
      if (simplified.size() == 2 && simplified != std::string_view(bytes, 2)) {
        tables.traditional.emplace_back(static_cast<uint16_t>(lead << 8 | trail),
                                        static_cast<uint16_t>(static_cast<unsigned char>(simplified[0]) << 8 |
                                                              static_cast<unsigned char>(simplified[1])));
      }
    }
  }
  tables.syllables.assign(syllables.begin(), syllables.end());
  for (size_t i = 0; i < kPinyinPairCount; ++i) {
    tables.starts.push_back(static_cast<uint16_t>(tables.readings.size()));
    if (perPair[i] == nullptr) continue;
    for (const std::string& reading : *perPair[i]) {
      const auto at = std::lower_bound(tables.syllables.begin(), tables.syllables.end(), reading);
      tables.readings.push_back(static_cast<uint16_t>(at - tables.syllables.begin()));
    }
    if (tables.readings.size() > 0xFFFF) throw std::runtime_error("too many readings for 16-bit offsets");
  }
  tables.starts.push_back(static_cast<uint16_t>(tables.readings.size()));
  return tables;
}

void WriteNumbers(std::ofstream& out, const char* declaration, const std::vector<uint16_t>& values) {
  out << declaration << " = {";
  char number[16];
  for (size_t i = 0; i < values.size(); ++i) {
    std::snprintf(number, sizeof number, "%s%u,", i % 16 == 0 ? "\n    " : " ", values[i]);
    out << number;
  }
  out << "\n};\n\n";
}

void Write(std::ofstream& out, const Tables& tables) {
  out << "// Written by tavrel-make-pinyin-table from Unicode's Unihan readings (kMandarin, kXHC1983,\n"
         "// kHanyuPinlu) and OpenCC's traditional-to-simplified character dictionary. Do not edit.\n"
         "#include \"views/pinyin_table.h\"\n\nnamespace tavrel {\n\n";
  out << "const char kPinyinSyllables[][kSyllableSize] = {";
  for (size_t i = 0; i < tables.syllables.size(); ++i) {
    out << (i % 10 == 0 ? "\n    " : " ") << '"' << tables.syllables[i] << "\",";
  }
  out << "\n};\nconst size_t kPinyinSyllableCount = " << tables.syllables.size() << ";\n\n";
  WriteNumbers(out, "const uint16_t kPinyinReadingStart[kPinyinPairCount + 1]", tables.starts);
  WriteNumbers(out, "const uint16_t kPinyinReadings[]", tables.readings);
  out << "const TraditionalPair kTraditionalPairs[] = {";
  char pair[32];
  for (size_t i = 0; i < tables.traditional.size(); ++i) {
    std::snprintf(pair, sizeof pair, "%s{0x%04X, 0x%04X},", i % 6 == 0 ? "\n    " : " ", tables.traditional[i].first,
                  tables.traditional[i].second);
    out << pair;
  }
  out << "\n};\nconst size_t kTraditionalPairCount = " << tables.traditional.size() << ";\n\n";
  out << "}  // namespace tavrel\n";
}

int Run(const std::string& output, const std::string& unihanPath, const std::string& dictionary) {
  const Readings unihan = ParseUnihan(ReadUnihan(unihanPath));
  const Big5Chain chain(dictionary);
  const Tables tables = Build(unihan, chain);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  Write(out, tables);
  out.close();
  if (!out) {
    std::fprintf(stderr, "tavrel-make-pinyin-table: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr,
                 "usage: tavrel-make-pinyin-table OUTPUT.cpp UNIHAN_READINGS[.bz2] [OPENCC-CHARACTER-DICTIONARY]\n");
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argc == 4 ? argv[3] : DefaultCharacterDictionary());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavrel-make-pinyin-table: %s\n", e.what());
    return 1;
  }
}
