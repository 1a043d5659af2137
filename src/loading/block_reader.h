#pragma once
// The block loop of the sectioned game files (Players.txt, item.txt, item2.txt, army.txt), written
// once. A block starts at a header line and takes the entries up to the next header or the end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "loading/line_rules.h"

// Reads the file at `path` (or `range` of it) and hands each block to `block`, which offers
//   void Begin(int32_t headerLine);                      // a header: a new block starts
//   void Entry(std::string_view key, std::string_view value);  // one entry of the open block
//     (or Entry(key, value, int32_t line) for a block that wants the entry's line number)
//   void End();                                          // the open block is complete
//   void Finish(int32_t lines);  // (optional) the lines read in all, once the last block ended
//   void Expect(size_t blocks);  // (optional) about how many blocks the file holds in all, told
//                                // once a sixteenth of a file of some size is read: room to make
// End follows every Begin, the last one at the end of the file. Returns the number of blocks, or
// nothing when the file cannot be opened.
// Files smaller than this are not told how many blocks to expect: their records' vectors grow
// cheaply enough.
inline constexpr uint64_t kExpectFrom = uint64_t{256} << 10;

template <typename Block>
std::optional<size_t> ReadBlocks(const char* path, std::string_view header, Block& block, ByteRange range = {}) {
  SectionedFile file(path, header, range);
  if (!file.IsOpen()) return std::nullopt;
  size_t blocks = 0;
  bool expected = false;  // Expect was called
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) {
      if constexpr (requires { block.Entry(file.Key(), file.Value(), file.LineNumber()); }) {
        block.Entry(file.Key(), file.Value(), file.LineNumber());
      } else {
        block.Entry(file.Key(), file.Value());
      }
      continue;
    }
    if (blocks > 0) block.End();
    block.Begin(file.LineNumber());
    ++blocks;
    if constexpr (requires { block.Expect(size_t{}); }) {
      if (!expected && file.Size() >= kExpectFrom && file.Consumed() >= file.Size() / 16) {
        // The blocks so far, in proportion to the bytes they took, and a little more.
        expected = true;
        const double share = static_cast<double>(file.Size()) / static_cast<double>(file.Consumed());
        block.Expect(static_cast<size_t>(static_cast<double>(blocks) * share * 1.03) + 16);
      }
    }
  }
  if (blocks > 0) block.End();
  if constexpr (requires { block.Finish(file.LineNumber()); }) block.Finish(file.LineNumber());
  return blocks;
}
