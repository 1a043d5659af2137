#include "cli/answer_output.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

namespace tavrel {

namespace {

// Clears what tells a closed pipe, before a write.
void ClearError() {
  errno = 0;
#ifdef _WIN32
  SetLastError(0);
#endif
}

bool PipeClosed() {
  if (errno == EPIPE) return true;
#ifdef _WIN32
  // The C library of Windows files a closed pipe as EINVAL; the system's error tells it: the pipe
  // being closed (Windows), or no process at its other end (wine).
  const DWORD error = GetLastError();
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
#else
  return false;
#endif
}

}  // namespace

AnswerOutput::AnswerOutput(std::streambuf* target) : target_(target) {
#ifndef _WIN32
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool AnswerOutput::NoteFailure() {
  readerGone_ = readerGone_ || PipeClosed();
  return readerGone_;
}

AnswerOutput::int_type AnswerOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (readerGone_) return c;
  ClearError();
  if (!traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(c)), traits_type::eof())) return c;
  return NoteFailure() ? c : traits_type::eof();
}

std::streamsize AnswerOutput::xsputn(const char* text, std::streamsize count) {
  if (readerGone_) return count;
  ClearError();
  const std::streamsize written = target_->sputn(text, count);
  if (written == count) return written;
  return NoteFailure() ? count : written;
}

int AnswerOutput::sync() {
  if (readerGone_) return 0;
  ClearError();
  if (target_->pubsync() == 0) return 0;
  return NoteFailure() ? 0 : -1;
}

}  // namespace tavrel
