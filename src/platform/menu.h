#pragma once
// A menu as data: entries in order, each a command (id and GBK text) or a separator.
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

// After every other include: Windows' macros of the names declared here are set aside until
// the end of this header.
#include "platform/windows_macros_aside.h"

namespace tavrel {

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;  // shown, but cannot be chosen
constexpr UINT MF_SEPARATOR = 0x0800;

struct MenuEntry {
  UINT id = 0;
  std::string text;  // GBK; empty for a separator
  bool separator = false;
  bool grayed = false;
};

class CMenu {
 public:
  BOOL AppendMenu(UINT flags, UINT id = 0, std::string_view text = {});
  const std::vector<MenuEntry>& Entries() const { return entries_; }

 private:
  std::vector<MenuEntry> entries_;
};

}  // namespace tavrel

#include "platform/windows_macros_restore.h"
