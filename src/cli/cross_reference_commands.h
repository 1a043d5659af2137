#pragma once
// `tavrel-cli sources NAME` and `tavrel-cli check`: where an item comes from, and what in the data
// is broken. Both load as the menu command 分析文件 does first.
#include <ostream>

#include "cli/cli_options.h"

namespace tavrel {

// Exit status: 0 answered (even with no source); 1 no item and no drop table has the name, or the
// load showed a message; 2 a DIR that cannot be entered.
int RunSourcesCommand(const CliOptions& options, std::ostream& out, std::ostream& err);
// Exit status: 0 no finding; 1 findings, or the load showed a message; 2 a DIR that cannot be entered.
int RunCheckCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
