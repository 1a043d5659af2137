#pragma once
// The tests' message box: it keeps every text a box showed or a question asked (GBK, in order)
// and answers 否, or what `next` answers. A recorder is the presenter while it lives (`next`, the
// window tests' presenter on screen, sees every box too); RecordedMessages() reads the newest
// recorder alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace tavrel::test {

class MessageRecorder : public MessageBoxPresenter {
 public:
  explicit MessageRecorder(MessageBoxPresenter* next = nullptr) : next_(next), outer_(Newest()) {
    Newest() = this;
    SetMessageBoxPresenter(this);
  }
  ~MessageRecorder() override {
    Newest() = outer_;
    SetMessageBoxPresenter(outer_ != nullptr ? outer_ : next_);
  }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void Present(const std::string& captionGbk, const std::string& textGbk) override {
    texts_.push_back(textGbk);
    if (next_ != nullptr) next_->Present(captionGbk, textGbk);
  }
  bool Ask(const std::string& captionGbk, const std::string& textGbk) override {
    texts_.push_back(textGbk);
    return next_ != nullptr && next_->Ask(captionGbk, textGbk);
  }

  const std::vector<std::string>& Texts() const { return texts_; }
  void Clear() { texts_.clear(); }

  // The newest recorder alive, or null.
  static MessageRecorder*& Newest() {
    static MessageRecorder* newest = nullptr;
    return newest;
  }

 private:
  MessageBoxPresenter* next_;
  MessageRecorder* outer_;
  std::vector<std::string> texts_;
};

// What the boxes and questions said since the newest recorder alive began or was cleared. A test
// that reads this without a recorder fails: nothing would have been kept.
inline const std::vector<std::string>& RecordedMessages() {
  static const std::vector<std::string> none;
  MessageRecorder* recorder = MessageRecorder::Newest();
  if (recorder == nullptr) {
    ADD_FAILURE() << "RecordedMessages() without a MessageRecorder alive";
    return none;
  }
  return recorder->Texts();
}

inline void ClearRecordedMessages() {
  if (MessageRecorder* recorder = MessageRecorder::Newest()) recorder->Clear();
}

}  // namespace tavrel::test
