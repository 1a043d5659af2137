/*
 * Copied text goes to the installed presenter if there is one; otherwise it replaces one kept
 * string, which text handed to a presenter never touches.
 */
#include "platform/clipboard.h"

namespace tavrel {

namespace {

ClipboardPresenter* g_presenter = nullptr;

std::string& Kept() {
  static std::string text;
  return text;
}

}  // namespace

void SetClipboardPresenter(ClipboardPresenter* presenter) { g_presenter = presenter; }

void CopyTextToClipboard(std::string_view gbk) {
  if (g_presenter != nullptr) {
    g_presenter->PutText(std::string(gbk));
  } else {
    Kept().assign(gbk);
  }
}

const std::string& LastCopiedText() { return Kept(); }

}  // namespace tavrel
