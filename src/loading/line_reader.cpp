#include "loading/line_reader.h"

#include <cstring>

#include "loading/data_file.h"

namespace tavrel {

namespace {

constexpr size_t kBlockSize = size_t{1} << 16;

// A buffer of `capacity` bytes and the scan padding, all zero: the padding is read, never used.
std::unique_ptr<char[]> NewBuffer(size_t capacity) { return std::make_unique<char[]>(capacity + tavrel::kScanPadding); }

}  // namespace

LineReader::LineReader(const std::filesystem::path& folder, const char* path, DataFileNotices& notices)
    : LineReader(OpenDataFile(folder, path, notices), 0) {
  ownsFile_ = true;
}

LineReader::LineReader(std::FILE* file, uint64_t from) : file_(file) {
  if (file_ == nullptr) return;
  buffer_ = NewBuffer(kBlockSize);
  capacity_ = kBlockSize;
  breaks_.resize(capacity_ / 64);
  marks_.resize(capacity_ / 64);
  if (from == 0) return;
  // The line that holds byte from - 1 ends at or after it: the next line starts at or after from.
  readOffset_ = from - 1;
  bufferOffset_ = from - 1;
  std::string_view skipped;
  Next(skipped);
}

LineReader::~LineReader() {
  if (file_ != nullptr && ownsFile_) std::fclose(file_);
}

bool LineReader::Fill() {
  if (endOfFile_) return false;
  if (begin_ > 0) {
    bufferOffset_ += begin_;
    linearFrom_ = linearFrom_ > begin_ ? linearFrom_ - begin_ : 0;
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ + kBlockSize / 2 > capacity_) {  // a line longer than half the buffer: room for it
    std::unique_ptr<char[]> larger = NewBuffer(2 * capacity_);
    std::memcpy(larger.get(), buffer_.get(), end_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
    breaks_.resize(capacity_ / 64);
    marks_.resize(capacity_ / 64);
  }
  const size_t read = ReadDataFileAt(file_, readOffset_, buffer_.get() + end_, capacity_ - end_);
  readOffset_ += read;
  end_ += read;
  endOfFile_ = read == 0;
  // The bytes kept have moved, even when nothing more was read: all are marked again (they are a
  // line's worth, or the buffer grew).
  tavrel::MarkBytes(buffer_.get(), 0, end_, breaks_.data(), marks_.data());
  return read > 0;
}

bool LineReader::Next(std::string& line) {
  std::string_view view;
  if (!Next(view)) {
    line.clear();
    return false;
  }
  line.assign(view);
  return true;
}

bool LineReader::NextAtEdge(std::string_view& line) {
  if (file_ == nullptr) return false;
  // The line's first LF, CR or NUL; offsets from begin_ survive Fill, which moves the bytes.
  size_t scanned = tavrel::NextMarked(breaks_.data(), begin_, end_) - begin_;
  while (begin_ + scanned == end_) {
    if (!Fill()) {
      if (begin_ == end_) return false;
      Show(line, end_ - begin_, end_ - begin_);  // the last line, without a line end
      return true;
    }
    scanned = tavrel::NextMarked(breaks_.data(), begin_ + scanned, end_) - begin_;
  }
  const size_t length = scanned;  // the line's text
  if (buffer_[begin_ + scanned] == '\0') {
    // The rest of the line is skipped up to its LF or CR. What lies between goes as it is read,
    // so only the text is kept, however long the line.
    ++scanned;
    for (;;) {
      const char* from = buffer_.get() + begin_ + scanned;
      const size_t rest = end_ - begin_ - scanned;
      size_t at = 0;
      while (at < rest && from[at] != '\n' && from[at] != '\r') ++at;
      scanned += at;
      if (at < rest) break;
      // The bytes after the text go; the bytes read next follow the text in the buffer. Every
      // later line starts after this one's start.
      const size_t cut = end_ - (begin_ + length);
      if (linearFrom_ != begin_ + 1) cutBytes_ = 0;  // a new line's cut
      bufferOffset_ += cut;
      cutBytes_ += cut;
      linearFrom_ = begin_ + 1;
      end_ = begin_ + length;
      scanned = length;
      if (!Fill()) {
        Show(line, length, end_ - begin_);
        return true;
      }
    }
  }
  size_t next = scanned + 1;  // past the line end
  if (buffer_[begin_ + scanned] == '\r') {
    // CRLF is one line end; the LF may not have been read yet.
    if (begin_ + next == end_) Fill();
    if (begin_ + next < end_ && buffer_[begin_ + next] == '\n') ++next;
  }
  Show(line, length, next);
  return true;
}

}  // namespace tavrel
