/*
 * Lets CLI tests run the program inside the test process on a small data folder of their own.
 * Building the fixture makes an empty folder under the data root and works from there; a test
 * writes its files and then calls a run helper, which puts --dir in front of the words and passes
 * them to RunCliCaptured. Status and both output streams come back as one value. The store behind
 * CurrentStore() is no member of the fixture, so the destructor clears it to keep one test's data
 * out of the next.
 */
#include "cli_test_support.h"

#include <sstream>

#include "cli/cli.h"
#include "store/current_store.h"

using namespace tavrel;

namespace tavrel::test {

CliResult RunCliCaptured(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  CliResult result;
  result.status = RunCli(args, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

namespace {

const std::filesystem::path& Made(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// Members are initialised in the order they are declared: folder_ first, because the path is built
// from its root, and elsewhere_ before inElsewhere_, which takes it. Made returns a reference to a
// temporary path, which lasts just long enough for elsewhere_ to copy it.
CliTest::CliTest() : elsewhere_(Made(folder_.Root() / "elsewhere")), inElsewhere_(elsewhere_) {}

CliTest::~CliTest() { CurrentStore().Clear(); }

// Three characters (the first placed on map 3 through its name symbol, the second with a drop id
// that no table has), drop tables -2, 12 and 40 with a repeated 12, and three items of which the
// lucky bag opens into table 40; table 40 is no character's.
void CliTest::WriteGameData() {
  folder_.Write("Players.h", "#define role_黃巾賊\t7\n");
  folder_.Write("stage.h", "#define city_洛陽\t3\n");
  folder_.Write("monstermap.txt", "3 7\n");
  folder_.Write("Players.txt",
                "[character]\n"
                "code = 黃巾賊\n"
                "name = role_黃巾賊\n"
                "level = 5\n"
                "hp = 120\n"
                "drop = 12\n"
                "[character]\n"
                "code = 張角\n"
                "level = 30\n"
                "drop = 99\n"
                "[character]\n"
                "code = 黃巾力士\n"
                "level = 8\n"
                "drop = 12\n");
  folder_.Write("DROPITEM.TXT",
                "drop = 12, 鐵劍, 3000, 藥水, 500\n"
                "drop = 40, 鐵劍, 100\n"
                "drop = 12, 長槍, 1\n"
                "drop = -2, 藥水, 7\n");
  folder_.Write("item.txt",
                "[item]\n"
                "code = 鐵劍\n"
                "type = itemTypeSword\n"
                "[item]\n"
                "code = 藥水\n"
                "type = itemTypeItem\n"
                "[item]\n"
                "code = 黃巾福袋\n"
                "type = itemTypeItem | itemTypeLetto\n"
                "use_magic_id = 40\n");
}

CliResult CliTest::Run(std::initializer_list<std::string> args) {
  std::vector<std::string> all = {"--dir", folder_.Root().string()};
  all.insert(all.end(), args);
  return RunCliCaptured(all);
}

// Both options come before the command: {"check"} is run as --dir ROOT --json check.
CliResult CliTest::RunJson(std::initializer_list<std::string> args) {
  std::vector<std::string> all = {"--json"};
  all.insert(all.end(), args);
  std::vector<std::string> withDir = {"--dir", folder_.Root().string()};
  withDir.insert(withDir.end(), all.begin(), all.end());
  return RunCliCaptured(withDir);
}

}  // namespace tavrel::test
