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

  // Makes `folderUtf8` (as a person wrote it, in UTF-8) current. False, with a one-line reason in
  // `error`, when it is not a folder that can be entered; the current folder is then unchanged.
  bool Enter(const std::string& folderUtf8, std::string& error);
  // The same for a path the program holds.
  bool Enter(const std::filesystem::path& folder, std::string& error);

 private:
  // `name`: the folder as the reason names it.
  bool EnterNamed(const std::filesystem::path& folder, const std::string& name, std::string& error);

  std::filesystem::path previous_;
  bool entered_ = false;
};

}  // namespace tavrel
