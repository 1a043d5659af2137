#include "loading/file_parts.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace tavrel {

namespace {

// About 1 MB: an 11 MB character file makes eleven parts of a few milliseconds each, so that the
// threads' work evens out at the end of a load, while a part's own start (its buffers, the lines
// it reads twice at its end) stays small beside it.
std::atomic<uint64_t> g_partBytes{uint64_t{1} << 20};

}  // namespace

FileParts::FileParts(const std::filesystem::path& folder, const char* path, uint64_t partBytes) {
  file_ = OpenDataFile(folder, path, notices_);
  if (file_ == nullptr) return;
  size_ = DataFileSize(file_);
  // A part starts where its first line starts: a file that grows while it is read is read to its
  // end by the last part; one that shrinks leaves the parts past its end empty.
  const uint64_t bytes = std::max<uint64_t>(partBytes, 1);
  count_ = static_cast<size_t>(std::max<uint64_t>(1, (size_ + bytes / 2) / bytes));
}

FileParts::~FileParts() {
  if (file_ != nullptr) std::fclose(file_);
}

DataFileNotices FileParts::TakeNotices() { return std::exchange(notices_, {}); }

int32_t FileParts::LineNumbering::Offset(const Lines& part) {
  // Part k reads from its first line to the first header at or after where part k + 1 starts,
  // which is part k + 1's first header: the lines before that header are part k's lines past its
  // offset, and part k + 1's lines before its first header.
  if (!first_) offset_ += read_ - (part.firstHeader > 0 ? part.firstHeader - 1 : 0);
  first_ = false;
  read_ = part.read;
  return offset_;
}

uint64_t FilePartBytes() { return g_partBytes.load(std::memory_order_relaxed); }
void SetFilePartBytes(uint64_t bytes) { g_partBytes.store(bytes, std::memory_order_relaxed); }

}  // namespace tavrel
