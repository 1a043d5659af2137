#include "loading/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/fixture.h"

using namespace tavrel;

namespace {

using Lines = std::vector<std::string>;

Lines ReadAll(const tavrel::test::DataFolder& folder, const std::string& bytes) {
  folder.WriteRaw("lines.txt", bytes);
  DataFileNotices notices;
  LineReader reader(folder.Root(), "data/lines.txt", notices);
  EXPECT_TRUE(reader.IsOpen());
  Lines lines;
  std::string line;
  while (reader.Next(line)) lines.push_back(line);
  EXPECT_FALSE(reader.Next(line));  // stays at the end
  // Read as views, the lines are the same.
  LineReader viewReader(folder.Root(), "data/lines.txt", notices);
  Lines viewed;
  std::string_view view;
  while (viewReader.Next(view)) viewed.emplace_back(view);
  EXPECT_FALSE(viewReader.Next(view));
  EXPECT_EQ(viewed, lines);
  return lines;
}

TEST(LineReader, line_ends_and_nul_bytes) {
  struct Case {
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb\rc\n", {"a", "", "b", "c"}},
      {"\n\n", {"", ""}},
      {"\r\n", {""}},
      {"\n\r", {"", ""}},
      {std::string("ab\0cd\nef", 8), {"ab", "ef"}},
      {std::string("\0\n\0", 3), {"", ""}},
      {"a\r\r\nb\rc\r\n\r\n", {"a", "", "b", "c", ""}},
      {std::string("a\r\0\nb", 5), {"a", "", "b"}},
  };
  tavrel::test::DataFolder folder;
  for (const Case& c : cases) EXPECT_EQ(ReadAll(folder, c.bytes), c.expected);
}

TEST(LineReader, lines_across_its_read_blocks) {
  tavrel::test::DataFolder folder;
  const std::string block(65535, 'x');
  // A CRLF split between two blocks is one line end.
  EXPECT_EQ(ReadAll(folder, block + "\r\nb"), (Lines{block, "b"}));
  // A line far longer than a block is read whole.
  const std::string huge(200000, 'y');
  EXPECT_EQ(ReadAll(folder, "a\n" + huge + "\nb"), (Lines{"a", huge, "b"}));
  // A NUL in one block cuts the line's text up to its end in a later block.
  EXPECT_EQ(ReadAll(folder, "abc" + std::string(1, '\0') + huge + "\nz"), (Lines{"abc", "z"}));
}

TEST(LineReader, line_ends_and_nul_bytes_at_the_edges_of_its_reads) {
  // The reader reads 64 KB at a time and keeps a line that goes on past a read: lines and NUL
  // skips that end on either side of where a read stops, and of where its buffer grows.
  tavrel::test::DataFolder folder;
  for (const size_t size : {65534, 65535, 65536, 65537, 98303, 98304, 131071, 131072}) {
    const std::string text(size, 'x');
    EXPECT_EQ(ReadAll(folder, text + "\r\nb"), (Lines{text, "b"})) << size;
    EXPECT_EQ(ReadAll(folder, text + "\r"), (Lines{text})) << size;
    EXPECT_EQ(ReadAll(folder, "a\n" + text), (Lines{"a", text})) << size;
    EXPECT_EQ(ReadAll(folder, "ab" + std::string(1, '\0') + text + "\r\nc"), (Lines{"ab", "c"})) << size;
    EXPECT_EQ(ReadAll(folder, "ab" + std::string(1, '\0') + text), (Lines{"ab"})) << size;
    EXPECT_EQ(ReadAll(folder, text + std::string(1, '\0') + text + "\rc"), (Lines{text, "c"})) << size;
  }
}

TEST(LineReader, missing_file_or_folder_is_not_open) {
  tavrel::test::DataFolder folder;
  std::string line;
  DataFileNotices notices;
  LineReader missing(folder.Root(), "data/none.txt", notices);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_FALSE(missing.Next(line));
  LineReader directory(folder.Root(), "data", notices);
  EXPECT_FALSE(directory.IsOpen());
  EXPECT_FALSE(directory.Next(line));
  EXPECT_TRUE(notices.empty());
}

}  // namespace
