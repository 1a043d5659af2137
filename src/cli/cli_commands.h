#pragma once
// The lookup commands of tavrel-cli: each is one action of the main window after the load, done
// through the views the window's handlers use, and names the controls whose content it prints.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_sections.h"

namespace tavrel {

struct CliCommand;
struct CliOptions;

// Loads DIR/data as the menu command does, does the command's `show` on what the window then
// shows, and prints the command's sections (as text, or with --json as one object); returns the
// ExitStatus.
int RunLookup(const CliCommand& command, const CliOptions& options, std::ostream& out, std::ostream& err);

// find-character and find-item: they say how each name matched (--explain, and in JSON).
bool IsNameSearch(const CliCommand& command);

// The window's actions, a lookup command's `show` (see CliCommand).
std::optional<std::string> ShowNothingMore(LookupView& view, const std::string& argumentGbk);
std::optional<std::string> ShowCharacter(LookupView& view, const std::string& name);
std::optional<std::string> ShowDropTable(LookupView& view, const std::string& id);
std::optional<std::string> ShowItem(LookupView& view, const std::string& name);
std::optional<std::string> ShowLuckyBag(LookupView& view, const std::string& name);
std::optional<std::string> SearchCharacters(LookupView& view, const std::string& text);
std::optional<std::string> SearchItems(LookupView& view, const std::string& text);
std::optional<std::string> FilterItems(LookupView& view, const std::string& index);

// The checks of a lookup's argument (UTF-8) before anything is loaded: a usage error, or nothing.
std::optional<std::string> CheckDropId(std::string_view word);
std::optional<std::string> CheckFilterIndex(std::string_view word);

// The whole word as a decimal integer (an optional minus, then digits, nothing else), if it fits
// in 32 bits.
std::optional<int32_t> ParseWholeNumber(std::string_view word);

}  // namespace tavrel
