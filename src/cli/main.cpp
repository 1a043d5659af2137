#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/answer_output.h"
#include "cli/cli.h"
#include "platform/command_line.h"
#include "platform/heap.h"

using namespace tavrel;

int main(int argc, char** argv) {
  tavrel::PrepareHeap();
  tavrel::PrepareStandardStreams();
  const std::vector<std::string> args = tavrel::CommandLineUtf8(argc, argv);
  // A reader that closed the pipe ends the answer quietly (see AnswerOutput).
  std::streambuf* const standardOutput = std::cout.rdbuf();
  AnswerOutput answer(standardOutput);
  std::cout.rdbuf(&answer);
  const int status = RunCli(args, std::cout, std::cerr);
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
