#pragma once
// The application object: runs the main window modally, then lets the process end.
#include <filesystem>

#include "platform/dialog.h"

namespace tavrel {

class CTavrelApp : public CWinApp {
 public:
  CTavrelApp();
  BOOL InitInstance() override;

  // The folder the main window works in; empty: the current folder.
  std::filesystem::path m_gameFolder;
};

}  // namespace tavrel
