#include "loading/line_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/line_rules.h"
#include "store/text_helpers.h"
#include "support/fixture.h"

using namespace tavrel;

namespace {

// The bits of `text` (any size) as MarkBytes gives them, and as MarkBytesPlain does.
struct Bits {
  std::vector<uint64_t> breaks;
  std::vector<uint64_t> marks;
  bool operator==(const Bits&) const = default;
};

using MarkFunction = void (*)(const char*, size_t, size_t, uint64_t*, uint64_t*);

Bits Mark(std::string text, MarkFunction mark) {
  const size_t size = text.size();
  text.append(tavrel::kScanPadding, '=');  // readable padding, full of what would be marked
  Bits bits{std::vector<uint64_t>((size + 63) / 64), std::vector<uint64_t>((size + 63) / 64)};
  mark(text.data(), 0, size, bits.breaks.data(), bits.marks.data());
  return bits;
}

Bits Mark(const std::string& text, bool plain) {
  return Mark(text, plain ? tavrel::MarkBytesPlain : tavrel::MarkBytes);
}

// The positions in [from, size) that NextMarked finds one after the other.
std::vector<size_t> AllMarked(const std::vector<uint64_t>& bits, size_t from, size_t size) {
  std::vector<size_t> found;
  for (size_t at = tavrel::NextMarked(bits.data(), from, size); at < size;
       at = tavrel::NextMarked(bits.data(), at + 1, size)) {
    found.push_back(at);
  }
  return found;
}

TEST(LineScan, marks_every_byte_that_matters_and_no_other) {
  // Every byte value at every place of the first two 64-byte chunks, in texts of every size up
  // to 130 bytes.
  for (size_t size = 0; size <= 130; ++size) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text(size, 'x');
      const size_t at = size / 2;
      if (at < size) text[at] = static_cast<char>(byte);
      const Bits wide = Mark(text, false);
      ASSERT_EQ(wide, Mark(text, true)) << "size " << size << ", byte " << byte;
      const bool isBreak = byte == '\n' || byte == '\r' || byte == 0;
      const bool isMark = byte == '=' || byte == ';' || byte == '#';
      const std::vector<size_t> one{at};
      ASSERT_EQ(AllMarked(wide.breaks, 0, size), isBreak && at < size ? one : std::vector<size_t>{});
      ASSERT_EQ(AllMarked(wide.marks, 0, size), isMark && at < size ? one : std::vector<size_t>{});
    }
  }
}

TEST(LineScan, mark_bytes_agrees_with_the_plain_loop) {
  // Each byte value at each place of 130 bytes (two whole chunks and two bytes more), among bytes
  // that are all marked or none.
  for (const char around : {'x', '\n', '='}) {
    for (size_t at = 0; at < 130; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text(130, around);
        text[at] = static_cast<char>(byte);
        ASSERT_EQ(Mark(text, false), Mark(text, true)) << "byte " << byte << " at " << at << " among " << +around;
      }
    }
  }
}

TEST(LineScan, next_marked_stays_in_its_range) {
  // Marks on both sides of a range, and ranges that start and end inside and across words.
  std::string text(200, 'x');
  for (const size_t at : {0, 5, 63, 64, 65, 127, 128, 150, 199}) text[at] = '\n';
  const Bits bits = Mark(text, false);
  struct Case {
    size_t from, limit;
    std::vector<size_t> found;
  } cases[] = {
      {0, 200, {0, 5, 63, 64, 65, 127, 128, 150, 199}},
      {1, 63, {5}},
      {6, 64, {63}},
      {64, 65, {64}},
      {66, 127, {}},
      {66, 128, {127}},
      {129, 199, {150}},
      {151, 199, {}},
      {199, 199, {}},
      {150, 140, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllMarked(bits.breaks, c.from, c.limit), c.found) << c.from << ".." << c.limit;
}

TEST(LineScan, next_marked_finds_what_a_plain_search_finds) {
  // One mark, or two, anywhere in 300 bytes; every start and a few limits around the marks, in
  // the same word and across words.
  const size_t size = 300;
  for (size_t mark = 0; mark < size; ++mark) {
    for (const size_t second : {size, mark + 64, mark + 65, mark + 130}) {
      std::string text(size, 'x');
      text[mark] = '\n';
      if (second < size) text[second] = '\n';
      const Bits bits = Mark(text, false);
      for (size_t from = 0; from < size; ++from) {
        for (const size_t limit : {size, mark, mark + 1, second < size ? second : size}) {
          size_t expected = from;
          while (expected < limit && text[expected] != '\n') ++expected;
          if (expected > limit) expected = limit;
          ASSERT_EQ(tavrel::NextMarked(bits.breaks.data(), from, limit), expected)
              << "marks " << mark << ", " << second << "; from " << from << " to " << limit;
        }
      }
    }
  }
}

// The entries a sectioned file gives, as (key, value, line number).
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries ReadEntries(const tavrel::test::DataFolder& folder) {
  DataFileNotices notices;
  SectionedFile file(folder.Root(), "data/blocks.txt", "[h]", notices);
  Entries entries;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) entries.emplace_back(file.Key(), file.Value());
  }
  return entries;
}

TEST(LineScan, sectioned_file_splits_every_line_as_split_string_does) {
  // Lines of 0 to 40 bytes over the bytes the split looks at, each one's split compared with
  // SplitString at "=" on the line alone: the marks of the lines after a line are not its own. The
  // file (about 80 KB) spans reads, and its last line ends in each way a line can end.
  const std::string alphabet = "k=;# \tv";
  for (const std::string lastEnd : {"", "\n", "\r", "\r\n"}) {
    uint32_t state = 12345;
    std::string file = "[h]\n";
    Entries expected;
    for (int n = 0; n < 4000; ++n) {
      state = state * 1103515245u + 12345u;
      const size_t length = (state >> 16) % 41;
      std::string line;
      for (size_t i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        line.push_back(alphabet[(state >> 16) % alphabet.size()]);
      }
      if (n == 3999) line = "key = value";
      file += line + (n == 3999 ? lastEnd : n % 3 == 0 ? "\r\n" : "\n");
      // Pieces 0 and 1, when both are non-empty (no line here is blank or a comment only).
      std::vector<std::string> pieces;
      SplitString(line.c_str(), pieces, "=");
      if (pieces.size() >= 2 && !pieces[0].empty() && !pieces[1].empty()) expected.emplace_back(pieces[0], pieces[1]);
    }
    tavrel::test::DataFolder folder;
    folder.WriteRaw("blocks.txt", file);
    EXPECT_EQ(ReadEntries(folder), expected) << "last line end: " << lastEnd.size() << " bytes";
  }
}

}  // namespace
