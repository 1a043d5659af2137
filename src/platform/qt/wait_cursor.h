#pragma once
// The busy cursor on screen, over every window of the program, shown at once (the handler that
// asks for it runs without returning to the event loop). A message box shown meanwhile has the
// usual cursor.
#include "platform/wait_cursor.h"

namespace tavrel {

// Installs itself as the busy-cursor presenter for its lifetime.
class QtWaitCursorPresenter : public WaitCursorPresenter {
 public:
  QtWaitCursorPresenter();
  ~QtWaitCursorPresenter() override;
  void Begin() override;
  void End() override;

  // Lifts the busy cursor while a message box waits for the user, and puts it back afterwards.
  class Pause {
   public:
    Pause();
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    bool paused_;
  };
};

}  // namespace tavrel
