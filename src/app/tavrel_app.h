#pragma once
// The application object: runs the main window modally, then lets the process end.
#include "platform/dialog.h"

namespace tavrel {

class CTavrelApp : public CWinApp {
 public:
  CTavrelApp();
  BOOL InitInstance() override;
};

}  // namespace tavrel
