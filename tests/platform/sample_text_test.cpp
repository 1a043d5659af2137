// The shipped sample set, as the program reads it, is fully simplified: no character of it, once
// converted, is one that OpenCC's dictionary would still simplify (a character whose simplified
// form GBK lacks stays traditional, so the sample's names avoid such characters).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "big5_chain.h"
#include "platform/text_codec.h"

using namespace tavrel;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

TEST(SampleText, holds_no_character_left_traditional_by_the_conversion) {
  const tavrel::big5_table::Big5Chain chain(tavrel::big5_table::DefaultCharacterDictionary());
  const std::filesystem::path folder = std::filesystem::path(TAVREL_SAMPLE_DIR) / "data";
  size_t files = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    ++files;
    const std::string utf8 = tavrel::GbkToUtf8(tavrel::ToSimplifiedGbk(ReadFile(file.path())));
    std::set<std::string> traditional;
    for (size_t i = 0; i < utf8.size();) {
      const size_t length = Utf8Length(static_cast<unsigned char>(utf8[i]));
      const std::string character = utf8.substr(i, length);
      if (length > 1 && chain.SimplifyUtf8(character) != character) traditional.insert(character);
      i += length;
    }
    std::string list;
    for (const std::string& c : traditional) list += c;
    EXPECT_TRUE(traditional.empty()) << file.path().filename() << " still holds " << list;
  }
  EXPECT_EQ(files, 9u);
}

}  // namespace
