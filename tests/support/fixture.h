#pragma once
// Test fixtures: game files written in Big5 from readable UTF-8 text, in a temporary folder that
// becomes the current folder while a test runs (the readers open data/... relative to it).
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrel::test {

// The GBK form of a UTF-8 text, for comparing with what the store and the views hold.
std::string Gbk(std::string_view utf8);
// The UTF-8 form of a GBK text, for readable failure messages.
std::string Utf8(std::string_view gbk);

// Writes `utf8Text` to `path` in Big5. Every character must have a Big5 code.
void WriteBig5File(const std::filesystem::path& path, std::string_view utf8Text);
// Writes bytes as they are (for broken input: NUL bytes, invalid Big5, odd line ends).
void WriteRawFile(const std::filesystem::path& path, std::string_view bytes);

// The whole file as bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// How many folders beside `path` (in its parent) an unfinished export left: "NAME.partial-N".
int PartialFoldersBeside(const std::filesystem::path& path);

// A fresh temporary folder with an empty data/ sub-folder; it is the current folder for the
// object's lifetime, and is removed afterwards.
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path DataPath(std::string_view fileName) const { return root_ / "data" / fileName; }
  // Writes data/<fileName> in Big5 from UTF-8 text.
  void Write(std::string_view fileName, std::string_view utf8Text) const;
  void WriteRaw(std::string_view fileName, std::string_view bytes) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace tavrel::test
