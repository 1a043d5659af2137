/*
 * Splits the process's own command line into UTF-8 arguments on Windows and copies argv elsewhere;
 * both variants leave out the program's name. The quote check is plain string work on such a list
 * and is built on every system, while the conversion and the stream modes depend on _WIN32.
 */
#include "platform/command_line.h"

#ifdef _WIN32
#include <windows.h>
// (after <windows.h>, which it needs)
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace tavrel {

std::optional<std::string> EscapedQuoteProblem(const std::vector<std::string>& args) {
  for (const std::string& argument : args) {
    const size_t quote = argument.find('"');
    // Only the first quote in an argument is looked at. D:\a" -x is reported, with D:\a as the
    // typed part; a"b passes, since a letter follows the quote.
    if (quote == std::string::npos || (quote + 1 < argument.size() && argument[quote + 1] != ' ')) continue;
    const std::string typed = argument.substr(0, quote);
    return "the argument '" + argument + "' was read with a quote in it: Windows reads a backslash before a " +
           "closing quote as a quote inside the argument, so \"" + typed + "\\\" runs on to the next quote or " +
           "the end of the line. Write the folder without its last backslash (\"" + typed + "\") or with it " +
           "doubled (\"" + typed + "\\\\\")";
  }
  return std::nullopt;
}

#ifdef _WIN32

namespace {

std::string WideToUtf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The length -1 makes the size count the NUL: 3 for "ab", 1 for an empty text, 0 on failure.
  if (size <= 1) return std::string();
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
  utf8.resize(static_cast<size_t>(size - 1));  // without the terminating NUL
  return utf8;
}

}  // namespace

std::vector<std::string> CommandLineUtf8(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(WideToUtf8(wide[i]));
  // The array and its strings are one allocation, so it is freed only after the copies are made.
  LocalFree(wide);
  return args;
}

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

#else

std::vector<std::string> CommandLineUtf8(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareStandardStreams() {}

#endif

}  // namespace tavrel
