#pragma once
// `tavrel-cli chances`, `farm` and `simulate`: chances under the drop rule the command line
// declares (--drop-rule). Each loads as the menu command 分析文件 does first.
#include <ostream>

#include "cli/cli_options.h"

namespace tavrel {

// What a command says, and its usage status, when no rule is declared.
int NoDropRule(const char* command, std::ostream& err);

// Exit status: 0 answered; 1 no such character (bag), it has no drop table, or the load showed a
// message; 2 no rule, or a DIR that cannot be entered.
int RunChancesCommand(const CliOptions& options, std::ostream& out, std::ostream& err);
// Exit status: 0 answered (even with no source); 1 no item and no drop table has the name, or the
// load showed a message; 2 no rule, or a DIR that cannot be entered.
int RunFarmCommand(const CliOptions& options, std::ostream& out, std::ostream& err);
// As chances.
int RunSimulateCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
