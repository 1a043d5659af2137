#pragma once
// Test fixtures: game files written in Big5 from readable UTF-8 text, in a temporary game folder
// (the readers open its data/...; the process's current folder is never changed).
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

// A fresh temporary game folder with an empty data/ sub-folder, removed afterwards.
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
};

// Makes `folder` the process's current folder for the object's lifetime, for the tests of what a
// relative path on a command line means (the program itself never changes the current folder).
class CurrentFolderForTest {
 public:
  explicit CurrentFolderForTest(const std::filesystem::path& folder);
  ~CurrentFolderForTest();
  CurrentFolderForTest(const CurrentFolderForTest&) = delete;
  CurrentFolderForTest& operator=(const CurrentFolderForTest&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace tavrel::test
