// tavrel-cli's argument handling and commands over the small valid data set: each line of the
// input is one argument. Whatever the arguments, the program answers with a status it documents,
// and a --json answer is one object.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_support.h"

using namespace tavrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavrel::fuzz::EnterDataFolder();
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= 8; ++i) {
    if (data[i] == '\n') {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(args, out, err);
  if (status < 0 || status > 2) std::abort();
  bool json = false;
  for (const std::string& arg : args) {
    if (arg == "--") break;
    json = json || arg == "--json";
  }
  const std::string text = out.str();
  if (json && status != 2 && !text.empty() && !(text.starts_with("{") && text.ends_with("}\n")) &&
      !text.starts_with("usage:")) {
    std::abort();
  }
  return 0;
}
