#pragma once
// The help of tavrel-cli.
#include <ostream>

namespace tavrel {

// Every command with an example, the options, the calculator commands and the exit statuses.
void WriteHelp(std::ostream& out);
// The short form shown after a usage error.
void WriteShortUsage(std::ostream& err);

}  // namespace tavrel
