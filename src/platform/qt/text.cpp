#include "platform/qt/text.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace tavrel {

namespace {
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

QString QStringFromGbk(std::string_view gbk) {
  // Ids, numbers and Latin names are common in the lists; they need no converter.
  if (IsAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  return QString::fromStdString(GbkToUtf8(gbk));
}

std::string GbkFromQString(const QString& text) { return Utf8ToGbk(text.toStdString()); }

}  // namespace tavrel
