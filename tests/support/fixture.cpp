/*
 * Builds temporary game folders, writes fixture files into them and converts between the encodings
 * the tests compare. Text passes through WriteBig5File, which checks the conversion, and ends in
 * WriteRawFile, which makes missing parent folders. The two classes undo their change to the file
 * system or the process in their destructors.
 */
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text_codec.h"

using namespace tavrel;

namespace tavrel::test {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // If the file did not open, this only sets a fail flag on `text`, and the result is an empty
  // string, not an exception.
  text << in.rdbuf();
  return text.str();
}

int PartialFoldersBeside(const std::filesystem::path& path) {
  int count = 0;
  // The parent must exist, or the iterator throws; a bare file name has an empty parent.
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    if (entry.path().filename().string().find(".partial-") != std::string::npos) ++count;
  }
  return count;
}

std::string Gbk(std::string_view utf8) { return Utf8ToGbk(utf8); }
std::string Utf8(std::string_view gbk) { return GbkToUtf8(gbk); }

void WriteRawFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteBig5File(const std::filesystem::path& path, std::string_view utf8Text) {
  const std::string big5 = Utf8ToBig5(utf8Text);
  // A '?' in the result marks a character that could not be converted, unless the source has a '?'
  // of its own. The failure is recorded but the file is still written.
  if (big5.find('?') != std::string::npos && std::string_view(utf8Text).find('?') == std::string_view::npos) {
    ADD_FAILURE() << "fixture text has a character without a Big5 code: " << utf8Text;
  }
  WriteRawFile(path, big5);
}

DataFolder::DataFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the counter keeps folders
  // within one process apart.
  root_ = std::filesystem::temp_directory_path() /
          ("tavrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so a folder left by a killed run may have this name.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_ / "data");
}

DataFolder::~DataFolder() {
  // The error_code overload is used because an exception leaving a destructor would end the
  // program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

CurrentFolderForTest::CurrentFolderForTest(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  // Throws if the folder cannot be entered; the destructor then does not run, and the current
  // folder is unchanged.
  std::filesystem::current_path(folder);
}

CurrentFolderForTest::~CurrentFolderForTest() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

void DataFolder::Write(std::string_view fileName, std::string_view utf8Text) const {
  WriteBig5File(DataPath(fileName), utf8Text);
}

void DataFolder::WriteRaw(std::string_view fileName, std::string_view bytes) const {
  WriteRawFile(DataPath(fileName), bytes);
}

}  // namespace tavrel::test
