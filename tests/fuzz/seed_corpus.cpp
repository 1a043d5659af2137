// Writes a fuzz target's seed corpus: each readable seed file (UTF-8) of SOURCE_FOLDER into
// TARGET_FOLDER, in Big5 when --big5 is given (game files are Big5), else as it is.
// usage: seed_corpus [--big5] SOURCE_FOLDER TARGET_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/text_codec.h"

using namespace tavrel;

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int next = 1;
  const bool big5 = argc > 1 && std::string(argv[1]) == "--big5";
  if (big5) ++next;
  if (argc - next != 2) {
    std::cerr << "usage: seed_corpus [--big5] SOURCE_FOLDER TARGET_FOLDER\n";
    return 2;
  }
  const fs::path source = argv[next];
  const fs::path target = argv[next + 1];
  fs::create_directories(target);
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::ofstream out(target / ("seed-" + entry.path().filename().string()), std::ios::binary | std::ios::trunc);
    out << (big5 ? tavrel::Utf8ToBig5(text.str()) : text.str());
    if (!out) {
      std::cerr << "seed_corpus: cannot write into " << target << '\n';
      return 1;
    }
  }
  return 0;
}
