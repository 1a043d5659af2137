// tavrel-sample-gen OUTDIR [--scale N]: writes a synthetic game world's nine data files, in Big5,
// into OUTDIR/data. The same scale always gives the same bytes.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "world.h"
#include "writers.h"

namespace {

// Keeps the planner's int arithmetic in range: at 10000 there are 3,000,000 items, and that count
// times 55 is 165,000,000. The usage text repeats the limit by hand.
constexpr int kMaxScale = 10000;

int Usage() {
  std::fputs("usage: tavrel-sample-gen OUTDIR [--scale N]   (N from 1 to 10000, default 1)\n", stderr);
  return 2;
}

// from_chars stops at the first character that is no digit, so the end check is what refuses "5x";
// empty text and numbers too big for int come back as errors.
bool ParseScale(std::string_view text, int& scale) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  return error == std::errc() && end == text.data() + text.size() && scale >= 1 && scale <= kMaxScale;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  int scale = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    // A --scale with nothing after it fails this test and ends in Usage, as its dash also bars it
    // from being OUTDIR.
    if (arg == "--scale" && i + 1 < argc) {
      if (!ParseScale(argv[++i], scale)) return Usage();
    } else if (outDir.empty() && !arg.starts_with("-")) {
      outDir = arg;
    } else {
      return Usage();
    }
  }
  if (outDir.empty()) return Usage();
  try {
    const std::filesystem::path dataDir = outDir / "data";
    std::filesystem::create_directories(dataDir);
    // The whole plan exists before the first writer runs; an exception after that leaves the files
    // already written in place.
    const sample::World world = sample::BuildWorld(scale);
    sample::WriteHeaders(world, dataDir);
    sample::WriteDropTables(world, dataDir);
    sample::WriteCharacters(world, dataDir);
    sample::WriteItems(world, dataDir);
    sample::WritePlacements(world, dataDir);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavrel-sample-gen: %s\n", error.what());
    return 1;
  }
  return 0;
}
