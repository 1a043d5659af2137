/*
 * Hands boxes and questions to one installed presenter, adding the shared application title as
 * caption.
 */
#include "platform/message_box.h"

namespace tavrel {

namespace {
MessageBoxPresenter* g_messageBox = nullptr;
// The caption until SetApplicationTitle replaces it; a box takes the value current when it is
// shown.
std::string g_title = "Tavrel";
}  // namespace

void ShowMessageBox(std::string_view textGbk) {
  if (g_messageBox != nullptr) g_messageBox->Present(g_title, std::string(textGbk));
}

bool AskYesNo(std::string_view textGbk) {
  return g_messageBox != nullptr && g_messageBox->Ask(g_title, std::string(textGbk));
}

void SetMessageBoxPresenter(MessageBoxPresenter* presenter) { g_messageBox = presenter; }

void SetApplicationTitle(std::string_view title) { g_title.assign(title); }

}  // namespace tavrel
