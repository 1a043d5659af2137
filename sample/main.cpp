// tavrel-sample-gen OUTDIR [--scale N] [--deep-bags]: writes a synthetic game world's nine data
// files, in Big5, into OUTDIR/data. The same options always give the same bytes; --deep-bags adds
// lucky bags nested 300 levels deep.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "world.h"
#include "writers.h"

namespace {

constexpr int kMaxScale = 10000;
constexpr int kNestedLevels = 300;

int Usage() {
  std::fputs(
      "usage: tavrel-sample-gen OUTDIR [--scale N] [--deep-bags]   (N from 1 to 10000, default 1;\n"
      "       --deep-bags: lucky bags nested 300 levels deep)\n",
      stderr);
  return 2;
}

// Takes only a whole plain number: from_chars skips no blanks and no plus sign, and the check on
// `end` refuses "12x", where reading stops at the x. A refused value may already sit in `scale`,
// so callers must not use it after false.
bool ParseScale(std::string_view text, int& scale) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  return error == std::errc() && end == text.data() + text.size() && scale >= 1 && scale <= kMaxScale;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  int scale = 1;
  bool deepBags = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    // As the last argument, --scale has no value to read and falls through to the usage text,
    // since only an argument without a leading dash can become OUTDIR. A second directory ends
    // there too.
    if (arg == "--scale" && i + 1 < argc) {
      if (!ParseScale(argv[++i], scale)) return Usage();
    } else if (arg == "--deep-bags") {
      deepBags = true;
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
    sample::World world = sample::BuildWorld(scale);
    // Must run before the writers, which only read the world, so that the bags and their tables
    // reach the item and drop files.
    if (deepBags) sample::AddNestedBags(world, kNestedLevels);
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
