/*
 * Routes all settings through one replaceable store pointer, which starts at a map in memory.
 * Switching stores copies no values across.
 */
#include "platform/settings.h"

#include <map>

namespace tavrel {

namespace {

class MemorySettings : public SettingsStore {
 public:
  std::optional<std::string> Read(std::string_view key) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void Write(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }

 private:
  // std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> values_;
};

MemorySettings g_memory;
SettingsStore* g_store = &g_memory;

}  // namespace

// The store is not owned: it must stay alive while installed.
void SetSettingsStore(SettingsStore* store) { g_store = store != nullptr ? store : &g_memory; }
SettingsStore& Settings() { return *g_store; }

}  // namespace tavrel
