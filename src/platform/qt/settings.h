#pragma once
// The program's settings on disk, through QSettings under the application's organisation and
// name (on Linux ~/.config/ORGANISATION/NAME.conf).
#include <QSettings>

#include "platform/settings.h"

namespace tavrel {

// Installs itself as the settings store for its lifetime.
class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();
  ~QtSettingsStore() override;
  std::optional<std::string> Read(std::string_view key) const override;
  void Write(std::string_view key, std::string_view value) override;

 private:
  QSettings settings_;
};

}  // namespace tavrel
