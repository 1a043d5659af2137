// PLACEHOLDER so the tree links while the command-line program is written; its author deletes this file.
#include "cli/cli.h"
int RunCli(const std::vector<std::string>&, std::ostream&, std::ostream& err) { err << "not built yet\n"; return 2; }
