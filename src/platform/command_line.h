#pragma once
// What a program takes from the system at its start: its arguments as UTF-8, and standard streams
// that carry the program's bytes as they are.
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

// The arguments after the program's name, in UTF-8. On Windows they are read from the wide
// command line (`argv` holds them in the ANSI code page, where Chinese text is lost); elsewhere
// they are `argv` as it is.
std::vector<std::string> CommandLineUtf8(int argc, char** argv);

// What went wrong when an argument holds a double quote that ends it or stands before a blank:
// on Windows the sign of a folder written with a backslash before its closing quote
// (`--dir "D:\游戏\"`), which Windows reads as a quote inside the argument, so that the argument
// runs on over the words after it. The message (after "PROGRAM: ") says what was read and why, and
// how to write it. Nothing when no argument looks so. Only the Windows programs ask: elsewhere the
// shell has taken the quotes away.
std::optional<std::string> EscapedQuoteProblem(const std::vector<std::string>& args);

// On Windows: standard input, output and error in binary mode (a line ends in LF, as on every
// system, not CRLF). The console's code page is left as it is: a console is written as wide text
// (console_output.h). Elsewhere nothing to do.
void PrepareStandardStreams();

}  // namespace tavrel
