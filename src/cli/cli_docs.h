#pragma once
// tavrel-cli's bash completion and its manual page's command list and exit statuses, written from
// the command table, the options and the exit statuses that --help is written from, so that
// neither falls behind the program. packaging/ writes them at build time (tavrel-cli-docs).
#include <optional>
#include <string>

namespace tavrel {

// The completion script for bash.
std::string BashCompletion();

// The manual page: `templateText` with its line "@COMMANDS@" replaced by every command under
// its help group and the type filter's entries, and its line "@EXIT_STATUS@" by the statuses.
std::string ManPage(const std::string& templateText);

}  // namespace tavrel
