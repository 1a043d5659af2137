#include "app/about_dlg.h"

#include "resources/resources.h"

namespace tavrel {

CAboutDlg::CAboutDlg() : CDialog(AboutDialogTemplate()) {}

CAboutDlg::~CAboutDlg() = default;

// Nothing of its own: OK and closing end the box through OnOK and OnCancel.
const MessageMap& CAboutDlg::GetMessageMap() const {
  static const MessageMap empty;
  return empty;
}

}  // namespace tavrel
