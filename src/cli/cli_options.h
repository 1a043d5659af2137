#pragma once
// The command line of tavrel-cli: [--dir DIR] [--json | --markdown] [--explain] [--force]
// [--title TEXT] [--depth N] [--drop-rule RULE] [--bag] [--uses N] [--seed N] COMMAND [ARGUMENT...].
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "views/drop_rule.h"

namespace tavrel {

struct CliOptions {
  std::optional<std::string> dir;  // none: the current folder
  bool json = false;
  bool explain = false;  // the name searches say how each name matched
  bool markdown = false;  // diff only: the changelog as Markdown
  bool force = false;     // export-site only: write into a folder that holds other files
  std::optional<std::string> title;  // export-site only: the site's name (UTF-8)
  std::optional<int> depth;          // sources only: the levels of bags followed; none: all
  std::optional<DropRule> dropRule;  // every command: how the server reads a drop table's numbers
  bool bag = false;                  // chances, simulate: the NAME is a lucky bag's
  std::optional<uint64_t> uses;      // simulate only: how many uses to roll
  std::optional<uint64_t> seed;      // simulate only: the generator's seed
  std::optional<size_t> maxFiles;    // export-site only: the most files the site may have
  bool noDropPages = false;          // export-site only: no page of its own for each drop table
  std::optional<std::string> since;  // export-site only: the older game folder the patch notes compare
  bool help = false;
  bool version = false;  // --version
  std::string command;  // empty when none was given
  std::vector<std::string> arguments;
};

struct ParsedCommandLine {
  CliOptions options;
  std::string error;  // not empty: a usage error, said in one line
};

// The options may stand anywhere before a "--"; every word after "--" is the command or one of
// its arguments. A word starting with a single '-' (such as the drop id -2) is an argument.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tavrel
