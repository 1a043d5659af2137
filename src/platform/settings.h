#pragma once
// The program's settings, kept between runs: text values (UTF-8) by key. The window program
// installs a store that keeps them on disk; without one they last as long as the process.
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  virtual void Write(std::string_view key, std::string_view value) = 0;
};

void SetSettingsStore(SettingsStore* store);  // null: back to the store in memory
SettingsStore& Settings();

}  // namespace tavrel
