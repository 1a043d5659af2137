#pragma once
// The help of tavrel-cli, written from its command table (command_table.h), its options and its
// exit statuses (exit_status.h).
#include <ostream>
#include <string>
#include <vector>

namespace tavrel {

// Every command with an example, the options, the calculator commands and the exit statuses.
void WriteHelp(std::ostream& out);
// The short form shown after a usage error.
void WriteShortUsage(std::ostream& err);

// One option as --help explains it.
struct OptionHelp {
  const char* word;   // "--dir", as typed
  const char* shown;  // the first column of --help: "--dir DIR"
  bool takesValue;    // the next word is its value
  std::vector<const char*> lines;
};
const std::vector<OptionHelp>& OptionHelps();

// The exit statuses and their meanings in one sentence: "0 done; 1 ...; 3 ... written."
std::string ExitStatusText();

}  // namespace tavrel
