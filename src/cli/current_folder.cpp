/*
 * Changes the current folder of the whole process and puts it back when the object is destroyed.
 * Both forms of Enter end in EnterNamed, which records the previous folder only once the change
 * has succeeded, so a failed first call leaves the destructor nothing to undo.
 */
#include "cli/current_folder.h"

#include "platform/utf8_path.h"

namespace tavrel {

ScopedCurrentFolder::~ScopedCurrentFolder() {
  if (!entered_) return;
  std::error_code ignored;  // the previous folder may have gone; nothing better can be done then
  std::filesystem::current_path(previous_, ignored);
}

bool ScopedCurrentFolder::Enter(const std::string& folderUtf8, std::string& error) {
  return EnterNamed(PathFromUtf8(folderUtf8), folderUtf8, error);
}

bool ScopedCurrentFolder::Enter(const std::filesystem::path& folder, std::string& error) {
  return EnterNamed(folder, PathToUtf8(folder), error);
}

bool ScopedCurrentFolder::EnterNamed(const std::filesystem::path& folder, const std::string& name, std::string& error) {
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    const bool exists = std::filesystem::exists(folder, code);
    error = exists ? name + " is not a folder" : "the folder " + name + " does not exist";
    return false;
  }
  // Asked for before the change, while it is still the current one.
  std::filesystem::path previous = std::filesystem::current_path(code);
  if (code) {
    error = "the current folder cannot be read: " + code.message();
    return false;
  }
  std::filesystem::current_path(folder, code);
  if (code) {
    error = "cannot enter the folder " + name + ": " + code.message();
    return false;
  }
  // A second Enter keeps the folder saved by the first, so the destructor returns to where the
  // scope began.
  if (!entered_) previous_ = std::move(previous);
  entered_ = true;
  return true;
}

}  // namespace tavrel
