#pragma once
// Opening a file or folder the way the desktop opens it when it is double-clicked: a web page in
// the default browser, a folder in the file manager. The window program installs an opener that
// hands the path to the desktop; without one nothing is started.
#include <filesystem>

namespace tavrel {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // True when the desktop took the path.
  virtual bool Open(const std::filesystem::path& path) = 0;
};

void SetDesktopOpener(DesktopOpener* opener);  // null: nothing is started

// Asks the desktop to open `path`; false when no opener is installed or the desktop refused.
bool OpenWithDesktop(const std::filesystem::path& path);

}  // namespace tavrel
