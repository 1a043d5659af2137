#pragma once
// Settings that live in one object, installed as the program's settings store for its lifetime:
// each test starts with nothing remembered.
#include <map>

#include "platform/settings.h"

using namespace tavrel;

namespace tavrel::test {

class MemorySettings : public SettingsStore {
 public:
  MemorySettings() { SetSettingsStore(this); }
  ~MemorySettings() override { SetSettingsStore(nullptr); }
  std::optional<std::string> Read(std::string_view key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  void Write(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tavrel::test
