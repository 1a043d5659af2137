#pragma once
// The block loop of the sectioned game files (Players.txt, item.txt, item2.txt, army.txt), written
// once. A block starts at a header line and takes the entries up to the next header or the end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "loading/line_rules.h"

namespace tavrel {

// Hands each block of `file` (a whole sectioned file, or part of one) to `block`, which offers
//   void Begin(int32_t headerLine);                      // a header: a new block starts
//   void Entry(std::string_view key, std::string_view value);  // one entry of the open block
//     (or Entry(key, value, int32_t line) for a block that wants the entry's line number)
//   void End();                                          // the open block is complete
// End follows every Begin, the last one at the end of the reading. Returns the number of blocks.
template <typename Block>
size_t ReadBlocks(SectionedFile& file, Block& block) {
  size_t blocks = 0;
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
  }
  if (blocks > 0) block.End();
  return blocks;
}

// The same for the file at `path` in the game folder `folder`: nothing when it cannot be opened. A
// name that stood for several files is noted in `notices`.
template <typename Block>
std::optional<size_t> ReadBlocks(const std::filesystem::path& folder, const char* path, std::string_view header,
                                 Block& block, DataFileNotices& notices) {
  SectionedFile file(folder, path, header, notices);
  if (!file.IsOpen()) return std::nullopt;
  return ReadBlocks(file, block);
}

}  // namespace tavrel
