/*
 * Appends entries to a menu's list; MF_SEPARATOR overrides the rest, so id, text and MF_GRAYED are
 * dropped.
 */
#include "platform/menu.h"

namespace tavrel {

BOOL CMenu::AppendMenu(UINT flags, UINT id, std::string_view text) {
  if (flags & MF_SEPARATOR) {
    entries_.push_back(MenuEntry{0, std::string(), true});
  } else {
    entries_.push_back(MenuEntry{id, std::string(text), false, (flags & MF_GRAYED) != 0});
  }
  return TRUE;
}

}  // namespace tavrel
