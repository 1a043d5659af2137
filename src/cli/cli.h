#pragma once
// tavrel-cli: the load and one view of the main window, answered on a terminal.
#include <ostream>
#include <string>
#include <vector>

namespace tavrel {

// Runs the program with `args` (without the program name); returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tavrel
