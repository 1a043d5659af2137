#pragma once
// Opening a file or folder the way the desktop opens it when it is double-clicked: a web page in
// the default browser, a folder in the file manager. The window program installs an opener that
// hands the path to the desktop; without one nothing is started. Every path asked for is recorded,
// so tests and the headless program can tell what would have been opened.
#include <filesystem>
#include <vector>

namespace tavrel {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // True when the desktop took the path.
  virtual bool Open(const std::filesystem::path& path) = 0;
};

void SetDesktopOpener(DesktopOpener* opener);  // null: record only

// Asks the desktop to open `path`; false when no opener is installed or the desktop refused.
bool OpenWithDesktop(const std::filesystem::path& path);

const std::vector<std::filesystem::path>& RecordedDesktopOpens();
void ClearRecordedDesktopOpens();

}  // namespace tavrel
