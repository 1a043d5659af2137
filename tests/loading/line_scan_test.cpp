#include "loading/line_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/line_rules.h"
#include "support/fixture.h"

namespace {

using Search = size_t (*)(const char*, size_t);

// Every text of up to 48 bytes with the sought byte at one place (or none), followed by padding
// that holds sought bytes from its second byte on: the wide search finds what the plain one finds
// and never a byte past the text.
void ExpectSameAsPlain(Search padded, Search plain, std::string_view sought) {
  for (const char target : sought) {
    for (size_t size = 0; size <= 48; ++size) {
      for (size_t at = 0; at <= size; ++at) {  // at == size: none in the text
        std::string bytes(size, 'x');
        if (at < size) bytes[at] = target;
        bytes.push_back('x');
        bytes.append(tavrel::kScanPadding - 1, target);
        ASSERT_EQ(padded(bytes.data(), size), plain(bytes.data(), size))
            << "size " << size << ", byte " << int(target) << " at " << at;
        ASSERT_EQ(plain(bytes.data(), size), at);
      }
    }
  }
}

TEST(LineScan, WideSearchesFindWhatThePlainOnesFind) {
  ExpectSameAsPlain(tavrel::FindLineBreakPadded, tavrel::FindLineBreakPlain, std::string("\n\r\0", 3));
  ExpectSameAsPlain(tavrel::FindSplitMarkPadded, tavrel::FindSplitMarkPlain, "=;#");
}

TEST(LineScan, BytesThatOnlyLookLikeTheSoughtOnes) {
  // High bytes (Big5 trail bytes among them) and the neighbours of the sought bytes are no match.
  std::string bytes;
  for (int c = 1; c < 256; ++c) {
    if (c != '\n' && c != '\r' && c != '=' && c != ';' && c != '#') bytes.push_back(static_cast<char>(c));
  }
  const size_t size = bytes.size();
  bytes.append(tavrel::kScanPadding, '\n');
  EXPECT_EQ(tavrel::FindLineBreakPadded(bytes.data(), size), size);
  EXPECT_EQ(tavrel::FindSplitMarkPadded(bytes.data(), size), size);
}

// The entries a sectioned file gives, as (key, value, line number).
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries ReadEntries() {
  SectionedFile file("data/blocks.txt", "[h]");
  Entries entries;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) entries.emplace_back(file.Key(), file.Value());
  }
  return entries;
}

TEST(LineScan, SectionedFileSplitsEveryLineAsSplitKeyValueDoes) {
  // Lines of 0 to 40 bytes over the bytes the split looks at, each one's split compared with
  // SplitKeyValue on the line alone: the wide search over a line in the middle of the file must
  // not see the marks of the lines after it.
  const std::string alphabet = "k=;# \tv";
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
    file += line + (n % 3 == 0 ? "\r\n" : "\n");
    std::string_view key, value;
    if (SplitKeyValue(line, key, value) && !key.empty() && !value.empty()) expected.emplace_back(key, value);
  }
  tavrel::test::DataFolder folder;
  folder.WriteRaw("blocks.txt", file);
  EXPECT_EQ(ReadEntries(), expected);
}

}  // namespace
