#pragma once
// Qt's own texts (standard buttons, the edit fields' menus, the dialogs Qt draws) in simplified
// Chinese, like the rest of the window.
#include <QString>

namespace tavrel {

// Loads Qt's Chinese translation from Qt's translations folder into the running application;
// false when it is not installed (Qt's texts then stay English).
bool InstallQtTranslation();

// The Chinese text of a standard button ("确定" for OK), whether or not the translation is installed.
QString OkButtonText();
QString YesButtonText();     // 是
QString NoButtonText();      // 否
QString CancelButtonText();  // 取消

}  // namespace tavrel
