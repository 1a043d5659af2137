#pragma once
// tavrel-cli export OUT: the characters, items, drop tables and the items' sources as CSV tables
// (or, with --json, JSON arrays of objects) in the folder OUT.
#include <ostream>
#include <string>

#include "cli/cli_options.h"

namespace tavrel {

// The arguments are checked already: one, OUT (UTF-8). Returns the exit status.
int RunExportCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
