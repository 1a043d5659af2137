#pragma once
// `tavrel-cli calc weapon|armor|healing ...`: the calculator's three formulas from a terminal.
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace tavrel {

// `args` are the words after "calc". Prints the result fields (or, with `json`, one object);
// returns kExitDone, kExitNotFound when the calculator showed a message, kExitUsage for a usage
// error.
int RunCalcCommand(const std::vector<std::string>& args, bool json, std::ostream& out, std::ostream& err);

// Each formula's usage line for --help ("calc weapon LEVEL ENH"), from the formulas' own table.
std::vector<UsageForm> CalcUsageForms();
// The formulas' names, the first word after "calc".
std::vector<std::string> CalcFormulaNames();

}  // namespace tavrel
