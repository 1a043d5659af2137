// A file read in parts gives what reading it whole gives, wherever the parts are cut: the lines
// from a byte on, and a sectioned file's blocks with their line numbers.
#include "loading/file_parts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loading/block_reader.h"
#include "loading/line_reader.h"
#include "loading/line_rules.h"
#include "support/fixture.h"

using namespace tavrel;

namespace {

// A line as a reader gives it: its text and where it starts in the file.
struct Line {
  std::string text;
  uint64_t offset = 0;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) { return out << line.offset << ':' << line.text; }

std::vector<Line> ReadLines(LineReader& reader) {
  std::vector<Line> lines;
  std::string_view line;
  while (reader.Next(line)) lines.push_back({std::string(line), reader.LineOffset()});
  return lines;
}

// Where each line starts, by the line-end rules alone: at 0, after an LF, after a CR that no LF
// follows, and after a CRLF.
std::vector<uint64_t> LineStarts(std::string_view bytes) {
  std::vector<uint64_t> starts;
  if (!bytes.empty()) starts.push_back(0);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const bool end = bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    if (end && i + 1 < bytes.size()) starts.push_back(i + 1);
  }
  return starts;
}

TEST(FileParts, a_reader_from_a_byte_gives_the_lines_that_start_there_or_later) {
  const std::string texts[] = {
      "a\nbb\r\nccc\rd\r\r\ne", std::string("ab\0cd\nef\0\r\ng\n\n", 14), "\n\r\n\r\r", "x", "",
  };
  tavrel::test::DataFolder folder;
  DataFileNotices notices;
  for (const std::string& text : texts) {
    folder.WriteRaw("lines.txt", text);
    LineReader whole(folder.Root(), "data/lines.txt", notices);
    const std::vector<Line> all = ReadLines(whole);
    // Each line read whole starts where the line-end rules say.
    std::vector<uint64_t> offsets;
    for (const Line& line : all) offsets.push_back(line.offset);
    EXPECT_EQ(offsets, LineStarts(text));
    std::FILE* file = OpenDataFile(folder.Root(), "data/lines.txt", notices);
    ASSERT_NE(file, nullptr);
    for (uint64_t from = 0; from <= text.size() + 1; ++from) {
      std::vector<Line> expected;
      for (const Line& line : all) {
        if (line.offset >= from) expected.push_back(line);
      }
      LineReader part(file, from);
      EXPECT_EQ(ReadLines(part), expected) << "from " << from << " of " << testing::PrintToString(text);
    }
    std::fclose(file);
  }
}

TEST(FileParts, line_offsets_count_the_bytes_a_nul_line_leaves_out) {
  // After a NUL the reader drops the rest of the line from its buffer, however long: each line
  // still knows where it starts, the cut one and those after it, across the reader's reads.
  const std::string nul(1, '\0');
  const std::string texts[] = {
      "ab" + nul + std::string(200000, 'z') + "\r\nnext\nlast",
      nul + std::string(200000, 'y') + "\n" + nul + std::string(100000, 'x') + "\r\n[x]" + nul +
          std::string(70000, 'w') + "\rend",
      std::string(65530, 'a') + "\n" + nul + "\n" + nul + "b\r" + std::string(65540, 'c') + nul + "\n" + nul,
  };
  tavrel::test::DataFolder folder;
  DataFileNotices notices;
  for (const std::string& text : texts) {
    folder.WriteRaw("lines.txt", text);
    LineReader reader(folder.Root(), "data/lines.txt", notices);
    std::vector<uint64_t> offsets;
    for (const Line& line : ReadLines(reader)) offsets.push_back(line.offset);
    EXPECT_EQ(offsets, LineStarts(text));
  }
}

// What a block loop hears, with the file's line numbers.
struct Event {
  char kind;  // 'B' a block begins, 'E' an entry, 'e' the block ends
  int32_t line;
  std::string key;
  std::string value;
  bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event) {
  return out << event.kind << event.line << ' ' << event.key << '=' << event.value;
}

class Recorder {
 public:
  explicit Recorder(std::vector<Event>& events) : events_(events) {}
  void Begin(int32_t line) { events_.push_back({'B', line, "", ""}); }
  void Entry(std::string_view key, std::string_view value, int32_t line) {
    events_.push_back({'E', line, std::string(key), std::string(value)});
  }
  void End() { events_.push_back({'e', 0, "", ""}); }

 private:
  std::vector<Event>& events_;
};

// The file read in pieces: the first from byte 0, another from each of `cuts`; their events
// joined in file order with their lines renumbered.
std::vector<Event> ReadInParts(std::FILE* file, const std::vector<uint64_t>& cuts) {
  std::vector<Event> joined;
  FileParts::LineNumbering numbering;
  for (size_t k = 0; k <= cuts.size(); ++k) {
    const uint64_t from = k == 0 ? 0 : cuts[k - 1];
    const uint64_t to = k < cuts.size() ? cuts[k] : UINT64_MAX;
    SectionedFile part(file, from, to, "[character]");
    std::vector<Event> events;
    Recorder recorder(events);
    ReadBlocks(part, recorder);
    const int32_t offset = numbering.Offset({part.LinesRead(), part.FirstHeaderLine()});
    for (Event& event : events) {
      if (event.kind != 'e') event.line += offset;
      joined.push_back(event);
    }
  }
  return joined;
}

TEST(FileParts, a_sectioned_file_read_in_parts_gives_what_it_gives_whole) {
  const std::string texts[] = {
      // Lines before the first header, comments, a header with a comment after it, an indented
      // header, a header-like line that is not one, blank lines, every line end.
      "// top\nk = before\n[character]\r\na = 1\n\n  [character] // two\rb = 2 // c\r\n[character]x\n"
      "c = 3\n// [character]\n[character]\n\n\nd = 4\n[character]\ne = 5",
      // A NUL in a header line and in an entry, and a long block that spans several parts.
      std::string("[character]\0junk\nk = v\0w\n", 25) + "[character]\n" + std::string(150, ';') + "\nf = 6\n" +
          "g = 7\n[character]\r[character]\rh = 8\r",
      // No header at all; a header only at the very end.
      "a = 1\nb = 2\n",
      "a = 1\n[character]",
  };
  tavrel::test::DataFolder folder;
  DataFileNotices notices;
  for (const std::string& text : texts) {
    folder.WriteRaw("parts.txt", text);
    std::vector<Event> whole;
    {
      SectionedFile file(folder.Root(), "data/parts.txt", "[character]", notices);
      Recorder recorder(whole);
      ReadBlocks(file, recorder);
    }
    std::FILE* file = OpenDataFile(folder.Root(), "data/parts.txt", notices);
    ASSERT_NE(file, nullptr);
    // Two parts cut at every byte; three parts cut at pairs of bytes spread over the file (and at
    // one byte twice), which chain the line numbers through a part in the middle.
    for (uint64_t cut = 0; cut <= text.size() + 1; ++cut) {
      EXPECT_EQ(ReadInParts(file, {cut}), whole) << "cut at " << cut << " of " << testing::PrintToString(text);
      if (cut % 4 != 0) continue;
      for (uint64_t second = cut; second <= text.size() + 1; second += 7) {
        EXPECT_EQ(ReadInParts(file, {cut, second}), whole) << "cuts at " << cut << ", " << second;
      }
    }
    std::fclose(file);
  }
}

TEST(FileParts, cuts_a_file_into_parts_of_about_the_size_asked) {
  tavrel::test::DataFolder folder;
  folder.WriteRaw("sized.txt", std::string(1000, 'x'));
  struct Case {
    uint64_t partBytes;
    size_t parts;
  } cases[] = {{1000, 1}, {5000, 1}, {600, 2}, {400, 3}, {100, 10}, {1, 1000}, {0, 1000}};
  for (const Case& c : cases) {
    FileParts parts(folder.Root(), "data/sized.txt", c.partBytes);
    ASSERT_TRUE(parts.IsOpen());
    ASSERT_EQ(parts.Count(), c.parts) << c.partBytes;
    EXPECT_EQ(parts.From(0), 0u);
    EXPECT_EQ(parts.To(parts.Count() - 1), UINT64_MAX);
    for (size_t k = 0; k + 1 < parts.Count(); ++k) EXPECT_EQ(parts.To(k), parts.From(k + 1));
  }
  folder.WriteRaw("empty.txt", "");
  EXPECT_EQ(FileParts(folder.Root(), "data/empty.txt", 100).Count(), 1u);
  EXPECT_FALSE(FileParts(folder.Root(), "data/missing.txt", 100).IsOpen());
}

TEST(FileParts, keeps_the_name_noted_while_opening_for_the_reading) {
  tavrel::test::DataFolder folder;
  folder.WriteRaw("TWICE.txt", "a");
  folder.WriteRaw("twice.TXT", "b");
  FileParts parts(folder.Root(), "data/Twice.txt", 100);
  ASSERT_TRUE(parts.IsOpen());
  const std::vector<AmbiguousDataFile> notices = parts.TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].path, "data/Twice.txt");
  EXPECT_EQ(notices[0].names, (std::vector<std::string>{"TWICE.txt", "twice.TXT"}));
  EXPECT_TRUE(parts.TakeNotices().empty());
}

}  // namespace
