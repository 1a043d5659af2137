#pragma once
// The lookup commands of tavrel-cli: each is one action of the main window after the load, done
// through the views the window's handlers use, and names the controls whose content it prints.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_sections.h"

namespace tavrel {

struct CliCommand {
  const char* name;
  const char* argumentName;  // null: the command takes no argument
  const char* summary;       // one line of help
  const char* example;       // the words after "tavrel-cli"
  std::vector<Section> sections;
  // Checks the argument (UTF-8) before anything is loaded; returns a usage error, or nothing.
  std::optional<std::string> (*checkArgument)(std::string_view argumentUtf8);
  // Does the window's action on `view` (ViewAfterLoad), a message box's text going into its
  // messages; returns what it could not find (UTF-8), or nothing.
  std::optional<std::string> (*run)(LookupView& view, const std::string& argumentGbk);
};

const std::vector<CliCommand>& CliCommands();
const CliCommand* FindCliCommand(std::string_view name);
// find-character and find-item: they say how each name matched (--explain, and in JSON).
bool IsNameSearch(const CliCommand& command);

// The whole word as a decimal integer (an optional minus, then digits, nothing else), if it fits
// in 32 bits.
std::optional<int32_t> ParseWholeNumber(std::string_view word);

}  // namespace tavrel
