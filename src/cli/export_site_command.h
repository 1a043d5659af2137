#pragma once
// tavrel-cli export-site OUT: the players' web site of the data, in the folder OUT.
#include <ostream>

#include "cli/cli_options.h"

namespace tavrel {

// The arguments are checked already: one, OUT (UTF-8). Progress goes to `err` (a line that
// rewrites itself on a terminal, else a line every tenth), the summary to `out`. Returns the exit
// status: 0 written, 1 not written (or a message box was shown), 2 a DIR that is not a folder.
int RunExportSiteCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
