/*
 * Keeps settings as text in QSettings, acting as the settings store from construction to
 * destruction.
 */
#include "platform/qt/settings.h"

namespace tavrel {

namespace {
// The length is passed along because a string_view need not end in a null character.
QString Key(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }
}  // namespace

QtSettingsStore::QtSettingsStore() { SetSettingsStore(this); }

QtSettingsStore::~QtSettingsStore() { SetSettingsStore(nullptr); }

std::optional<std::string> QtSettingsStore::Read(std::string_view key) const {
  const QVariant value = settings_.value(Key(key));
  // A missing key gives nullopt, which callers can tell from a stored empty text.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::Write(std::string_view key, std::string_view value) {
  settings_.setValue(Key(key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  settings_.sync();  // kept even if the program ends abruptly later
}

}  // namespace tavrel
