#pragma once
// The message box on screen: an OK button, the warning icon, the application's title as caption,
// modal over the newest open dialog window; a question has 是 and 否 and the question icon. Before it
// shows, every open window shows what the running handler has changed so far.
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

#include "platform/message_box.h"

namespace tavrel {

// Installs itself as the message box presenter for its lifetime.
class QtMessageBoxPresenter : public MessageBoxPresenter {
 public:
  QtMessageBoxPresenter();
  ~QtMessageBoxPresenter() override;
  void Present(const std::string& captionGbk, const std::string& textGbk) override;
  bool Ask(const std::string& captionGbk, const std::string& textGbk) override;
};

// Closes every message box that appears, with its OK button (a question with 否), and keeps what
// each said (for tests and scripted runs).
class MessageBoxCloser : public QObject {
 public:
  struct Seen {
    QString caption;
    QString text;
    bool warningIcon = false;
    bool okOnly = false;
    bool question = false;  // 是 and 否
  };

  explicit MessageBoxCloser(QObject* parent = nullptr);
  const std::vector<Seen>& SeenBoxes() const { return seen_; }

 private:
  void Poll();
  QTimer timer_;
  std::vector<Seen> seen_;
};

}  // namespace tavrel
