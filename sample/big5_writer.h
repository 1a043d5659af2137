#pragma once
// A game file written as the game keeps it: text composed in UTF-8, stored in Big5 with CRLF line
// ends. A character without a Big5 code is an error of the generator, never a silent '?'.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace sample {

class Big5Writer {
 public:
  explicit Big5Writer(const std::filesystem::path& path);
  ~Big5Writer();
  Big5Writer(const Big5Writer&) = delete;
  Big5Writer& operator=(const Big5Writer&) = delete;

  // Appends one line (UTF-8, without line end) and its CRLF.
  void Line(std::string_view utf8);
  // Appends `key = value`, the way the sectioned files write their entries.
  void Entry(std::string_view key, std::string_view value);
  // Appends one line of bytes as they are (for damaged text, which Big5 cannot spell) and its CRLF.
  void RawLine(std::string_view bytes);
  // Appends text that ends the file without a line end.
  void Unterminated(std::string_view utf8);
  // Writes what is pending and closes the file; throws when anything failed.
  void Close();

 private:
  void Flush();

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  std::string pending_;  // UTF-8, whole lines only
};

}  // namespace sample
