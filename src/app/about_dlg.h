#pragma once
// The About box (template 100): a credit and an OK button, which ends it, as closing it does.
#include "platform/dialog.h"

namespace tavrel {

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override;
  const MessageMap& GetMessageMap() const override;
};

}  // namespace tavrel
