#pragma once
// Standard output as tavrel-cli writes its answers. A reader that closed the pipe (`| head` that
// has read enough) ends the answer: the rest is dropped quietly, as if it had been read, so the
// command ends with its own status and no message, on Linux (where the write would otherwise end
// the process by SIGPIPE) and on Windows alike. Any other failure to write (a full disk, a closed
// standard output) still shows on the stream, for RunCli to report.
#include <streambuf>

namespace tavrel {

class AnswerOutput : public std::streambuf {
 public:
  // Writes through to `target` (standard output's own buffer). On Linux, SIGPIPE is ignored from
  // here on, so a closed pipe fails the write instead of ending the process.
  explicit AnswerOutput(std::streambuf* target);

  // Whether the reader closed the pipe and the rest of the answer was dropped.
  bool ReaderGone() const { return readerGone_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // After a write to `target_` that failed: whether it failed because the reader is gone.
  bool NoteFailure();

  std::streambuf* target_;
  bool readerGone_ = false;
};

}  // namespace tavrel
