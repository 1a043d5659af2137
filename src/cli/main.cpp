#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/answer_output.h"
#include "cli/cli.h"
#include "cli/exit_status.h"
#include "platform/command_line.h"
#include "platform/console_output.h"
#include "platform/heap.h"

using namespace tavrel;

int main(int argc, char** argv) {
  tavrel::PrepareHeap();
  tavrel::PrepareStandardStreams();
  tavrel::ConsoleStreams console;  // a Windows console is written as wide text
  const std::vector<std::string> args = tavrel::CommandLineUtf8(argc, argv);
  // A reader that closed the pipe ends the answer quietly (see AnswerOutput).
  std::streambuf* const standardOutput = std::cout.rdbuf();
  AnswerOutput answer(standardOutput);
  std::cout.rdbuf(&answer);
#ifdef _WIN32
  // `--dir "D:\游戏\"`: the folder's last backslash took the quote, and the words after it.
  const std::optional<std::string> quoted = EscapedQuoteProblem(args);
  if (quoted) std::cerr << "tavrel-cli: " << *quoted << '\n';
  const int status = quoted ? static_cast<int>(kExitUsage) : RunCli(args, std::cout, std::cerr);
#else
  const int status = RunCli(args, std::cout, std::cerr);
#endif
  std::cout.flush();
  std::cout.rdbuf(standardOutput);
#ifndef TAVREL_SANITIZE
  // The store ends with the process: emptying its containers one string at a time first would only
  // cost time. The sanitizer build does empty them, so that a leak still shows.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
#else
  return status;
#endif
}
