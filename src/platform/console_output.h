#pragma once
// Standard output and standard error as a person at a Windows console reads them. The programs
// write UTF-8; a console shows the text of its own code page (936 on a Chinese Windows), where
// UTF-8 bytes are garbled, and switching the console's code page would outlast the program. So
// while a ConsoleStreams lives, std::cout and std::cerr write to a console, where they are one,
// as wide text (WriteConsoleW), and the console's code page is never touched; redirected to a
// file or a pipe they stay the program's bytes. Elsewhere it does nothing.
#include <cstddef>
#include <memory>
#include <streambuf>
#include <string_view>

namespace tavrel {

// How many bytes of `bytes` end on a character's end: all but an unfinished UTF-8 sequence at its
// end (whose rest a later write brings). Bytes that are no UTF-8 count as whole.
size_t WholeUtf8Prefix(std::string_view bytes);

class ConsoleStreams {
 public:
  ConsoleStreams();
  ~ConsoleStreams();  // flushes and puts the streams' own buffers back
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;

 private:
  std::streambuf* outputBuffer_ = nullptr;  // the one taken from std::cout, when replaced
  std::streambuf* errorBuffer_ = nullptr;   // the same for std::cerr
  std::unique_ptr<std::streambuf> output_;  // the console's, in their place
  std::unique_ptr<std::streambuf> error_;
};

}  // namespace tavrel
