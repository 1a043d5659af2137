#pragma once
// The system clipboard for the handlers that copy (platform/clipboard.h).
#include "platform/clipboard.h"

namespace tavrel {

// Installs itself as the clipboard's presenter for its lifetime.
class QtClipboardPresenter : public ClipboardPresenter {
 public:
  QtClipboardPresenter();
  ~QtClipboardPresenter() override;
  void PutText(const std::string& gbk) override;
};

}  // namespace tavrel
