#include "loading/line_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "support/fixture.h"

using namespace tavrel;

namespace {

// What the key lines of the sectioned files have always been: pieces 0 and 1 of SplitString at "=".
struct Split {
  bool found = false;
  std::string key;
  std::string value;

  bool operator==(const Split&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Split& split) {
  return out << (split.found ? "found" : "none") << " [" << split.key << "] [" << split.value << ']';
}

Split BySplitString(const std::string& line) {
  std::vector<std::string> pieces;
  SplitString(line.c_str(), pieces, "=");
  if (pieces.size() < 2) return {};
  return {true, pieces[0], pieces[1]};
}

// What a sectioned file reads from `line` after its header: the split above when it gives a
// non-empty key and a non-empty value, for a line whose comment-cut text is not empty.
Split ExpectedEntry(const std::string& line) {
  const Split split = BySplitString(line);
  if (CutComment(line).empty() || split.key.empty() || split.value.empty()) return {};
  return split;
}

// The entries a sectioned file reads from `lines`, written after its header and each ended by LF:
// one split per line.
std::vector<Split> BySectionedFile(const std::vector<std::string>& lines) {
  std::string text = "[h]\n";
  for (const std::string& line : lines) text += line + '\n';
  tavrel::test::DataFolder folder;
  folder.WriteRaw("blocks.txt", text);
  DataFileNotices notices;
  SectionedFile file(folder.Root(), "data/blocks.txt", "[h]", notices);
  EXPECT_TRUE(file.IsOpen());
  std::vector<Split> splits(lines.size());
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry)
      splits.at(file.LineNumber() - 2) = {true, std::string(file.Key()), std::string(file.Value())};
  }
  return splits;
}

TEST(SectionedFileEntry, tricky_lines_split_as_split_string_does) {
  const std::string big5Name = tavrel::Utf8ToBig5("關羽");
  const std::vector<std::string> lines = {
      "a = b = c",
      "k=",
      "=v",
      "=",
      "==",
      "k == v",
      "k = v ; c",
      "k = v # c",
      "k = v // c",
      "k = v // c = d",
      "k ; = v",
      "k # = v",
      "; k = v",
      "# k = v",
      "k = ;v",
      "k = v;=w",
      "\tk\t=\tv\t",
      " \a\b\f\vk = v\v\f\b\a ",
      "k = v\r",
      "k = a b  c",
      "",
      "   ",
      "\t \t",
      "no delimiter here",
      "[item]",
      "[item] = x",
      "code = " + big5Name,
      " code = " + big5Name + " // " + big5Name,
      "k = " + std::string(1 << 20, 'x'),
      std::string(1 << 20, '=') + "v",
      "k = " + std::string(1 << 20, ' ') + "v" + std::string(1 << 20, ' '),
  };
  const std::vector<Split> read = BySectionedFile(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(read[i], ExpectedEntry(lines[i])) << '"' << lines[i].substr(0, 40) << '"';
  }
}

TEST(SectionedFileEntry, every_short_line_of_the_significant_bytes_splits_as_split_string_does) {
  // All lines of up to five bytes over the bytes that the split looks at (a line of a file holds
  // no line end: VT stands for the blanks other than space and TAB).
  const std::string alphabet = std::string("k= ;#/\t\v") + '\xA4';
  std::vector<std::string> lines{""};
  for (size_t begin = 0, length = 0; length < 5; ++length) {
    const size_t end = lines.size();
    for (size_t i = begin; i < end; ++i) {
      for (const char c : alphabet) lines.push_back(lines[i] + c);
    }
    begin = end;
  }
  const std::vector<Split> read = BySectionedFile(lines);
  for (size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(read[i], ExpectedEntry(lines[i])) << '"' << lines[i] << '"';
}

}  // namespace
