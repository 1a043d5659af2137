#include "platform/message_box.h"

namespace tavrel {

namespace {
MessageBoxPresenter* g_messageBox = nullptr;
std::vector<std::string> g_recorded;
std::string g_title = "Tavrel";
}  // namespace

void ShowMessageBox(std::string_view textGbk) {
  g_recorded.emplace_back(textGbk);
  if (g_messageBox != nullptr) g_messageBox->Present(g_title, g_recorded.back());
}

bool AskYesNo(std::string_view textGbk) {
  g_recorded.emplace_back(textGbk);
  return g_messageBox != nullptr && g_messageBox->Ask(g_title, g_recorded.back());
}

void SetMessageBoxPresenter(MessageBoxPresenter* presenter) { g_messageBox = presenter; }
const std::vector<std::string>& RecordedMessages() { return g_recorded; }
void ClearRecordedMessages() { g_recorded.clear(); }
void SetApplicationTitle(std::string_view title) { g_title.assign(title); }
const std::string& ApplicationTitle() { return g_title; }

}  // namespace tavrel
