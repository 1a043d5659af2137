#include "app/tavrel_app.h"

#include <iostream>

#include "app/tavrel_dlg.h"
#include "platform/message_box.h"

namespace tavrel {

CTavrelApp::CTavrelApp() = default;

BOOL CTavrelApp::InitInstance() {
  // The common controls, control hosting and the settings key have no counterpart here: the
  // widgets need no initialisation and the program keeps no settings.
  CWinApp::InitInstance();
  // Every message box is captioned with the program's name.
  SetApplicationTitle("Tavrel");

  CTavrelDlg dialog;
  if (!m_gameFolder.empty()) dialog.SetGameFolder(m_gameFolder);
  // A drop line repeating an id is said on standard error, as tavrel-cli says it.
  dialog.SetDuplicateLineStream(&std::cerr);
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  // The main window has closed: the program ends rather than running a message loop of its own.
  return FALSE;
}

}  // namespace tavrel
