// An answer that never reaches its reader is a failure: a full disk or a closed standard output
// gives a message on standard error and a non-zero exit status, never a silent 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli_test_support.h"
#include "support/bag_chain.h"

using namespace tavrel;

namespace tavrel::test {
namespace {

// Kept apart from 1, a search without result, and 2, refused arguments.
constexpr int kExitWriteFailed = 3;

// A file that cannot be opened gives an empty string, so the message check in the caller then
// fails.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ShellCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* arguments;
  const char* redirection;  // where standard output goes
};

class WriteFailureTest : public ::testing::TestWithParam<ShellCase> {};

// Runs the real program through the shell, because a closed or full standard output is set up by
// redirection. Paths are quoted; the arguments are left bare so the shell splits them into words.
TEST_P(WriteFailureTest, reports_the_lost_answer_and_exits_non_zero) {
  const ShellCase& c = GetParam();
  DataFolder folder;
  const std::filesystem::path err = folder.Root() / "err.txt";
  const std::string command = std::string("'") + TAVREL_CLI_PATH + "' --dir '" + TAVREL_SAMPLE_DIR + "' " +
                              c.arguments + " " + c.redirection + " 2>'" + err.string() + "' </dev/null";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status; WEXITSTATUS has meaning only after a normal exit, so the
  // test stops here otherwise.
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

// tavrel-cli with `args`, its standard output a pipe whose reader has closed it before the
// program writes (as `| head` does once it has read enough), standard error into `err`.
// Returns the raw status from waitpid.
int RunIntoClosedPipe(const std::vector<std::string>& args, const std::filesystem::path& err) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[0]);
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errFile, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(TAVREL_CLI_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(TAVREL_CLI_PATH, argv.data());
    _exit(127);
  }
  close(ends[1]);
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// A reader that closed the pipe ends the answer: no signal, no message, the command's own status
// (0 for an answer found, 1 for check's findings), however long the answer.
TEST(WriteFailure, a_reader_that_closed_the_pipe_ends_the_answer_quietly) {
  DataFolder folder;
  WriteBagChain(folder, 20000);
  const std::string sample = TAVREL_SAMPLE_DIR;
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"--dir", sample, "characters"}, 0},
      {{"--dir", sample, "--json", "drop-ids"}, 0},
      {{"--dir", sample, "check"}, 1},
      {{"--help"}, 0},
      {{"--dir", folder.Root().string(), "sources", "宝石"}, 0},  // megabytes
      {{"--dir", folder.Root().string(), "--json", "sources", "宝石"}, 0},
  };
  const std::filesystem::path err = folder.Root() / "err.txt";
  for (const auto& c : cases) {
    const int raw = RunIntoClosedPipe(c.args, err);
    ASSERT_TRUE(WIFEXITED(raw)) << c.args.back() << ": ended by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.args.back();
    EXPECT_EQ(ReadWhole(err).find("tavrel-cli:"), std::string::npos) << ReadWhole(err);
  }
}

TEST(WriteFailure, stream_that_fails_gives_status_three_and_the_same_answer_status_otherwise) {
  std::ostringstream out;
  std::ostringstream err;
  // With badbit already set every insertion fails, which needs no full device.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(RunCli({"calc", "weapon", "40", "5"}, out, err), kExitWriteFailed);
  EXPECT_NE(err.str().find("could not be written"), std::string::npos);

  // Fresh streams are needed: badbit stays set on out, and err already holds the message.
  std::ostringstream good;
  std::ostringstream quiet;
  EXPECT_EQ(RunCli({"calc", "weapon", "40", "5"}, good, quiet), 0);
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
}  // namespace tavrel::test
