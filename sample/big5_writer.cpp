/*
 * Collects UTF-8 text in memory and writes it to disk as Big5 in large batches. Line, Entry and
 * Unterminated add to the pending text, Flush checks, converts and writes it, and RawLine goes
 * round the conversion. A caller must end with Close, which writes the remainder and throws on
 * failure.
 */
#include "big5_writer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text_codec.h"

using namespace tavrel;

namespace sample {
namespace {

// 1 MiB, counted in UTF-8 bytes before the conversion.
constexpr size_t kFlushSize = 1 << 20;

size_t CountQuestionMarks(std::string_view text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '?'));
}

}  // namespace

Big5Writer::Big5Writer(const std::filesystem::path& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) throw std::runtime_error("cannot create " + path.string());
}

// Releases the handle when Close was not reached, for example after an exception. Text still
// pending is dropped here, not written.
Big5Writer::~Big5Writer() {
  if (file_ != nullptr) std::fclose(file_);
}

void Big5Writer::Line(std::string_view utf8) {
  pending_.append(utf8);
  pending_.append("\r\n");
  if (pending_.size() >= kFlushSize) Flush();
}

void Big5Writer::Entry(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 3);
  line.append(key).append(" = ").append(value);
  Line(line);
}

void Big5Writer::RawLine(std::string_view bytes) {
  // Earlier text must reach the file first, or these bytes would land ahead of lines still
  // pending.
  Flush();
  std::string line(bytes);
  line.append("\r\n");
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size())
    throw std::runtime_error("cannot write " + path_.string());
}

void Big5Writer::Unterminated(std::string_view utf8) { pending_.append(utf8); }

// '?' is never the second byte of a Big5 character, so every '?' of the output that the input
// did not have is a character that Big5 lacks.
void Big5Writer::Flush() {
  const std::string big5 = tavrel::Utf8ToBig5(pending_);
  if (CountQuestionMarks(big5) != CountQuestionMarks(pending_)) {
    throw std::runtime_error("a character without a Big5 code in " + path_.string());
  }
  if (std::fwrite(big5.data(), 1, big5.size(), file_) != big5.size()) {
    throw std::runtime_error("cannot write " + path_.string());
  }
  pending_.clear();
}

void Big5Writer::Close() {
  if (file_ == nullptr) return;
  Flush();
  const bool failed = std::fclose(file_) != 0;
  // Cleared before the throw, so the destructor does not close the handle a second time.
  file_ = nullptr;
  if (failed) throw std::runtime_error("cannot write " + path_.string());
}

}  // namespace sample
