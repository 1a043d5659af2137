#pragma once
// The system's clipboard. The window program installs a presenter that puts text on it; without
// one (headless) the text is kept here, so that the handlers that copy can be checked.
#include <string>
#include <string_view>

namespace tavrel {

class ClipboardPresenter {
 public:
  virtual ~ClipboardPresenter() = default;
  virtual void PutText(const std::string& gbk) = 0;
};

void SetClipboardPresenter(ClipboardPresenter* presenter);  // null: headless

// Puts `gbk` on the clipboard.
void CopyTextToClipboard(std::string_view gbk);
// Headless: the text copied last (empty when nothing was).
const std::string& LastCopiedText();

}  // namespace tavrel
