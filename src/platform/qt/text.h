#pragma once
// GBK texts of the control objects on their way to and from Qt's UTF-16.
#include <QString>
#include <string>
#include <string_view>

namespace tavrel {

QString QStringFromGbk(std::string_view gbk);
std::string GbkFromQString(const QString& text);

}  // namespace tavrel
