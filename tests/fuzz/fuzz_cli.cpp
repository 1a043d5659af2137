// tavrel-cli's argument handling and commands over the small valid data set: each line of the
// input is one argument. Beside the set, the folder "changed" holds another version of it, so that
// `diff . changed` compares two versions. Whatever the arguments, the program answers with a status it documents,
// and a --json answer is one object.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_support.h"
#include "platform/text_codec.h"

using namespace tavrel;

namespace {

struct VersionFile {
  const char* name;
  const char* utf8;
};
// A character changed, one added and one gone, a table changed, a bag's table id changed.
constexpr VersionFile kChangedVersion[] = {
    {"Players.txt",
     "[character]\ncode = 關羽\nname = role_關羽\noffice = 3\ndrop = 101\nhp = 600 // 加強\n"
     "[character]\ncode = 呂布\ndrop = 100\n[character]\ncode = 關羽\n"},
    {"DROPITEM.TXT", "drop = 100, 長劍, 25, 福袋, 1, 長劍, 3\ndrop = 101, 短刀, 3\n"},
    {"item.txt", "[item]\ncode = 長劍\ntype = itemTypeSword\ncost = 12\n[item]\ncode = 長槍\n"},
    {"item2.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 100\n"},
};

// Writes the other version once, into the data folder's "changed".
void WriteChangedVersion() {
  static bool written = false;
  if (written) return;
  const std::filesystem::path data = std::filesystem::current_path() / "changed" / "data";
  std::filesystem::create_directories(data);
  for (const VersionFile& file : kChangedVersion) {
    std::ofstream(data / file.name, std::ios::binary) << Utf8ToBig5(file.utf8);
  }
  written = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavrel::fuzz::EnterDataFolder();
  WriteChangedVersion();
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
