// Build-time writer of tavrel-cli's bash completion and of its manual page's command list and exit
// statuses, both written from the program's command table (cli/cli_docs.h), so they never fall
// behind it.
//   tavrel-cli-docs completion OUT
//   tavrel-cli-docs man TEMPLATE OUT   (TEMPLATE's lines "@COMMANDS@" and "@EXIT_STATUS@" are filled)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_docs.h"

using namespace tavrel;

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file.flush());
}

bool WriteManPage(const std::string& templatePath, const std::string& path) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return WriteFile(path, ManPage(text.str()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  bool written = false;
  if (args.size() == 2 && args[0] == "completion") {
    written = WriteFile(args[1], BashCompletion());
  } else if (args.size() == 3 && args[0] == "man") {
    written = WriteManPage(args[1], args[2]);
  } else {
    std::fputs("usage: tavrel-cli-docs completion OUT | man TEMPLATE OUT\n", stderr);
    return 2;
  }
  if (!written) std::fprintf(stderr, "tavrel-cli-docs: cannot write %s\n", args.back().c_str());
  return written ? 0 : 1;
}
