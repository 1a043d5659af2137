#pragma once
// The process's current folder changed for a scope: the readers open data/... relative to it.
#include <filesystem>
#include <string>

namespace tavrel {

class ScopedCurrentFolder {
 public:
  ScopedCurrentFolder() = default;
  ~ScopedCurrentFolder();  // goes back to the folder that was current before Enter
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

  // Makes `folder` current. False, with a one-line reason in `error`, when it is not a folder
  // that can be entered; the current folder is then unchanged.
  bool Enter(const std::filesystem::path& folder, std::string& error);

 private:
  std::filesystem::path previous_;
  bool entered_ = false;
};

}  // namespace tavrel
