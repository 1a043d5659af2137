#pragma once
// Opening a file or folder with the desktop's own program for it (the default browser for a web
// page, the file manager for a folder).
#include "platform/desktop_open.h"

namespace tavrel {

// Installs itself as the desktop opener for its lifetime.
class QtDesktopOpener : public DesktopOpener {
 public:
  QtDesktopOpener();
  ~QtDesktopOpener() override;
  bool Open(const std::filesystem::path& path) override;
};

}  // namespace tavrel
