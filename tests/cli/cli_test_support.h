#pragma once
// Runs tavrel-cli in-process over a small game data set written in Big5. The data folder is
// passed with --dir while the current folder is an empty folder beside it, so every test also
// shows that --dir is what is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// RunCli with `args` as they are.
CliResult RunCliCaptured(const std::vector<std::string>& args);

class CliTest : public ::testing::Test {
 protected:
  CliTest();
  ~CliTest() override;

  // Writes the data set described in cli_test_support.cpp.
  void WriteGameData();
  // RunCli with "--dir <data folder root>" before `args`.
  CliResult Run(std::initializer_list<std::string> args);
  CliResult RunJson(std::initializer_list<std::string> args);

  DataFolder folder_;
  std::filesystem::path elsewhere_;  // the current folder while a test runs: no data in it
  CurrentFolderForTest inElsewhere_;
};

}  // namespace tavrel::test
