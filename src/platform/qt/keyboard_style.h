#pragma once
// The application's style, with the keyboard behaviour a desktop user expects of the menu bar on
// every platform: Alt pressed and released alone (or F10, which the windows turn into that) puts
// the menu bar under the keyboard: the arrow keys move along it, Enter runs the entry.

namespace tavrel {

// Wraps the application's current style; call once the application exists.
void InstallKeyboardMenuStyle();

}  // namespace tavrel
