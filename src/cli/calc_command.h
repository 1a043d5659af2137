#pragma once
// `tavrel-cli calc weapon|armor|healing ...`: the calculator's three formulas from a terminal.
#include <ostream>
#include <string>
#include <vector>

namespace tavrel {

// `args` are the words after "calc". Prints the result fields (or, with `json`, one object);
// returns 0, 1 when the calculator showed a message, 2 for a usage error.
int RunCalcCommand(const std::vector<std::string>& args, bool json, std::ostream& out, std::ostream& err);

}  // namespace tavrel
