#pragma once
// The process's current folder changed for a scope: the readers open data/... relative to it.
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrel {

class ScopedCurrentFolder {
 public:
  ScopedCurrentFolder() = default;
  ~ScopedCurrentFolder();  // goes back to the folder that was current before Enter
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

  // Makes `folderUtf8` (as a person wrote it, in UTF-8) current. False, with a one-line reason in
  // `error`, when it is not a folder that can be entered; the current folder is then unchanged.
  bool Enter(std::string_view folderUtf8, std::string& error);

 private:
  std::filesystem::path previous_;
  bool entered_ = false;
};

}  // namespace tavrel
