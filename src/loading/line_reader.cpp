#include "loading/line_reader.h"

#include <cstring>

#include "loading/data_file.h"

LineReader::LineReader(const char* path) : file_(OpenDataFile(path)) {}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::Fill() {
  if (endOfFile_) return false;
  size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  if (size_ == 0) endOfFile_ = true;
  return size_ > 0;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  if (file_ == nullptr) return false;
  bool any = false;       // something of this line was read (text or its line end)
  bool cutAtNul = false;  // a NUL was met: the rest of the line is skipped
  for (;;) {
    if (position_ >= size_ && !Fill()) return any;
    const char* start = buffer_ + position_;
    const size_t available = size_ - position_;
    // The line ends at the first LF or CR; a CR is looked for only before the LF, so each byte
    // is searched once.
    const void* endPointer = std::memchr(start, '\n', available);
    size_t length = endPointer != nullptr ? static_cast<const char*>(endPointer) - start : available;
    const void* crPointer = std::memchr(start, '\r', length);
    if (crPointer != nullptr) length = static_cast<const char*>(crPointer) - start;
    any = true;
    if (!cutAtNul) {
      const void* nul = std::memchr(start, '\0', length);
      const size_t kept = nul != nullptr ? static_cast<const char*>(nul) - start : length;
      line.append(start, kept);
      cutAtNul = nul != nullptr;
    }
    position_ += length;
    if (length == available) continue;  // the line goes on in the next block
    const char terminator = buffer_[position_++];
    if (terminator == '\r') {
      // CRLF is one line end; the LF may be the first byte of the next block.
      if (position_ >= size_) Fill();
      if (position_ < size_ && buffer_[position_] == '\n') ++position_;
    }
    return true;
  }
}

bool LineReader::Next(std::string_view& line) {
  if (file_ == nullptr) return false;
  if (position_ < size_) {
    // Most lines end with LF or CRLF inside the block and hold no other CR and no NUL: those are
    // shown where they are.
    const char* start = buffer_ + position_;
    const void* lf = std::memchr(start, '\n', size_ - position_);
    if (lf != nullptr) {
      size_t length = static_cast<size_t>(static_cast<const char*>(lf) - start);
      const size_t lineEnd = length + 1;
      if (length > 0 && start[length - 1] == '\r') --length;
      if (std::memchr(start, '\r', length) == nullptr && std::memchr(start, '\0', length) == nullptr) {
        line = std::string_view(start, length);
        position_ += lineEnd;
        return true;
      }
    }
  }
  if (!Next(held_)) return false;
  line = held_;
  return true;
}
