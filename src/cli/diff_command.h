#pragma once
// `tavrel-cli diff OLD NEW`: what changed between two versions of the game data, each folder
// loaded as the menu command 分析文件 loads it.
#include <ostream>

#include "cli/cli_options.h"

namespace tavrel {

// Exit status: 0 nothing differs; 1 something does; 2 a usage error, or a folder without a
// readable data/Players.txt (the message says which).
int RunDiffCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
