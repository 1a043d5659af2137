#include "platform/console_output.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <string>
#endif

namespace tavrel {

size_t WholeUtf8Prefix(std::string_view bytes) {
  const size_t size = bytes.size();
  // The continuation bytes at the end (at most three belong to one character), then their lead.
  size_t start = size;
  while (start > 0 && size - start < 3 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return size;
  const unsigned char lead = static_cast<unsigned char>(bytes[start - 1]);
  if (lead < 0xC0 || lead > 0xF4) return size;  // ASCII, or no lead byte: nothing to wait for
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return size - (start - 1) < length ? start - 1 : size;
}

#ifdef _WIN32

namespace {

// A UTF-8 stream buffer that writes to a console as UTF-16. A character whose bytes arrive in two
// writes is held back until it is whole.
class WideConsoleBuffer : public std::streambuf {
 public:
  explicit WideConsoleBuffer(HANDLE console) : console_(console) { setp(buffer_, buffer_ + sizeof buffer_); }
  ~WideConsoleBuffer() override { Flush(true); }

 protected:
  int_type overflow(int_type c) override {
    if (!Flush(false)) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Flush(false) ? 0 : -1; }

 private:
  // Writes what is buffered; `all` also what ends in the middle of a character (shown as U+FFFD).
  bool Flush(bool all) {
    const size_t size = static_cast<size_t>(pptr() - pbase());
    const size_t whole = all ? size : WholeUtf8Prefix(std::string_view(pbase(), size));
    bool written = true;
    if (whole > 0) {
      const int length = static_cast<int>(whole);
      std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, pbase(), length, nullptr, 0)), L'\0');
      MultiByteToWideChar(CP_UTF8, 0, pbase(), length, wide.data(), static_cast<int>(wide.size()));
      for (size_t done = 0; done < wide.size() && written;) {
        DWORD count = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 8192));
        written = WriteConsoleW(console_, wide.data() + done, chunk, &count, nullptr) != 0 && count > 0;
        done += count;
      }
    }
    // The bytes of an unfinished character move to the front.
    const size_t rest = size - whole;
    for (size_t i = 0; i < rest; ++i) buffer_[i] = pbase()[whole + i];
    setp(buffer_, buffer_ + sizeof buffer_);
    pbump(static_cast<int>(rest));
    return written;
  }

  HANDLE console_;
  char buffer_[4096];
};

// The console behind a standard handle, if it is one.
HANDLE Console(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) return nullptr;
  return handle;
}

}  // namespace

ConsoleStreams::ConsoleStreams() {
  if (HANDLE console = Console(STD_OUTPUT_HANDLE)) {
    output_ = std::make_unique<WideConsoleBuffer>(console);
    outputBuffer_ = std::cout.rdbuf(output_.get());
  }
  if (HANDLE console = Console(STD_ERROR_HANDLE)) {
    error_ = std::make_unique<WideConsoleBuffer>(console);
    errorBuffer_ = std::cerr.rdbuf(error_.get());
  }
}

ConsoleStreams::~ConsoleStreams() {
  if (output_ != nullptr) {
    std::cout.flush();
    std::cout.rdbuf(outputBuffer_);
  }
  if (error_ != nullptr) {
    std::cerr.flush();
    std::cerr.rdbuf(errorBuffer_);
  }
}

#else

ConsoleStreams::ConsoleStreams() = default;
ConsoleStreams::~ConsoleStreams() = default;

#endif

}  // namespace tavrel
