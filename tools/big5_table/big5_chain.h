#pragma once
// The Big5 -> simplified GBK conversion computed directly, one character at a time: ICU decodes
// Big5 (windows-950-2000), OpenCC's traditional-to-simplified character dictionary simplifies,
// ICU encodes GBK (windows-936-2000). Slow; the build runs it once for every Big5 code to write
// the program's table, and the tests run it again to check that table.
#include <memory>
#include <string>
#include <string_view>

namespace tavrel::big5_table {

class Big5Chain {
 public:
  // `characterDictionary`: OpenCC's traditional-to-simplified character dictionary (an .ocd2
  // file). Throws std::runtime_error when it or a converter cannot be opened.
  explicit Big5Chain(const std::string& characterDictionary);
  ~Big5Chain();
  Big5Chain(const Big5Chain&) = delete;
  Big5Chain& operator=(const Big5Chain&) = delete;

  // One Big5 character (one or two bytes) through the whole chain: the GBK bytes, '?' for what
  // cannot be decoded or encoded.
  std::string ConvertCharacter(std::string_view big5) const;

  // Big5 text decoded as a whole by ICU's converter (its reading of bad bytes is the reference
  // for the program's byte walk; each bad unit becomes '?'), then each character through the chain.
  std::string Convert(std::string_view big5) const;

  // OpenCC's simplified form of one character given in UTF-8 (the character itself when the
  // dictionary has no entry for it).
  std::string SimplifyUtf8(std::string_view utf8Character) const;

  // One GBK character (one or two bytes) through the same simplification as a Big5 character:
  // the GBK bytes of its simplified form, the character itself where that form is not in GBK,
  // '?' for what cannot be decoded. (A traditional character typed in a search is met in GBK.)
  std::string SimplifyGbkCharacter(std::string_view gbk) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The dictionary found at build time (TSCharacters.ocd2 of the installed OpenCC data).
const char* DefaultCharacterDictionary();

}  // namespace tavrel::big5_table
