#pragma once
// What a program takes from the system at its start: its arguments as UTF-8, and standard streams
// that carry the program's bytes as they are.
#include <string>
#include <vector>

namespace tavrel {

// The arguments after the program's name, in UTF-8. On Windows they are read from the wide
// command line (`argv` holds them in the ANSI code page, where Chinese text is lost); elsewhere
// they are `argv` as it is.
std::vector<std::string> CommandLineUtf8(int argc, char** argv);

// On Windows: standard input, output and error in binary mode (a line ends in LF, as on every
// system, not CRLF) and a console that shows UTF-8. Elsewhere nothing to do.
void PrepareStandardStreams();

}  // namespace tavrel
