// An answer that never reaches its reader is a failure: a full disk or a closed standard output
// gives a message on standard error and a non-zero exit status, never a silent 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli_test_support.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

constexpr int kExitWriteFailed = 3;

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ShellCase {
  const char* name;
  const char* arguments;
  const char* redirection;  // where standard output goes
};

class WriteFailureTest : public ::testing::TestWithParam<ShellCase> {};

TEST_P(WriteFailureTest, reports_the_lost_answer_and_exits_non_zero) {
  const ShellCase& c = GetParam();
  DataFolder folder;
  const std::filesystem::path err = folder.Root() / "err.txt";
  const std::string command = std::string("'") + TAVREL_CLI_PATH + "' --dir '" + TAVREL_SAMPLE_DIR + "' " +
                              c.arguments + " " + c.redirection + " 2>'" + err.string() + "' </dev/null";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << command;
  EXPECT_EQ(WEXITSTATUS(raw), kExitWriteFailed) << command;
  EXPECT_NE(ReadWhole(err).find("the answer could not be written"), std::string::npos) << ReadWhole(err);
}

INSTANTIATE_TEST_SUITE_P(Outputs, WriteFailureTest,
                         ::testing::Values(ShellCase{"DiskFull", "characters", ">/dev/full"},
                                           ShellCase{"DiskFullJson", "--json drop-ids", ">/dev/full"},
                                           ShellCase{"DiskFullHelp", "--help", ">/dev/full"},
                                           ShellCase{"DiskFullCalc", "calc weapon 40 5", ">/dev/full"},
                                           ShellCase{"Closed", "characters", ">&-"},
                                           ShellCase{"ClosedJson", "--json drop-ids", ">&-"}),
                         [](const ::testing::TestParamInfo<ShellCase>& instance) {
                           return std::string(instance.param.name);
                         });

TEST(WriteFailure, stream_that_fails_gives_status_three_and_the_same_answer_status_otherwise) {
  std::ostringstream out;
  std::ostringstream err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(RunCli({"calc", "weapon", "40", "5"}, out, err), kExitWriteFailed);
  EXPECT_NE(err.str().find("could not be written"), std::string::npos);

  std::ostringstream good;
  std::ostringstream quiet;
  EXPECT_EQ(RunCli({"calc", "weapon", "40", "5"}, good, quiet), 0);
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
}  // namespace tavrel::test
