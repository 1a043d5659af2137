#include "publish/json_writer.h"

#include <cmath>
#include <cstdio>

namespace tavrel {

namespace {

// An array of strings shorter than this is printed on one line.
constexpr size_t kOneLineLimit = 80;

void WriteIndent(std::ostream& out, int indent) { out << std::string(static_cast<size_t>(indent) * 2, ' '); }

}  // namespace

std::string JsonQuote(std::string_view utf8) {
  std::string quoted = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

JsonValue JsonValue::String(std::string_view utf8) {
  JsonValue value(Kind::String);
  value.text_.assign(utf8);
  return value;
}

JsonValue JsonValue::Integer(long long number) {
  JsonValue value(Kind::Integer);
  value.text_ = std::to_string(number);
  return value;
}

JsonValue JsonValue::Decimal(double number, int places) {
  JsonValue value(Kind::Decimal);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, std::isfinite(number) ? number : 0.0);
  value.text_ = text;
  return value;
}

JsonValue JsonValue::Null() {
  JsonValue value(Kind::Null);
  value.text_ = "null";
  return value;
}

JsonValue JsonValue::Boolean(bool truth) {
  JsonValue value(Kind::Boolean);
  value.text_ = truth ? "true" : "false";
  return value;
}

JsonValue JsonValue::Array() { return JsonValue(Kind::Array); }
JsonValue JsonValue::Object() { return JsonValue(Kind::Object); }

JsonValue JsonValue::StringArray(const std::vector<std::string>& utf8Texts) {
  JsonValue array = Array();
  array.elements_.reserve(utf8Texts.size());
  for (const std::string& text : utf8Texts) array.Append(String(text));
  return array;
}

JsonValue& JsonValue::Append(JsonValue element) {
  elements_.push_back(std::move(element));
  return *this;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  keys_.emplace_back(key);
  elements_.push_back(std::move(value));
  return *this;
}

bool JsonValue::FitsOnOneLine() const {
  if (kind_ != Kind::Array) return false;
  size_t length = 2;
  for (const JsonValue& element : elements_) {
    if (element.kind_ == Kind::Integer || element.kind_ == Kind::Decimal || element.kind_ == Kind::Null ||
        element.kind_ == Kind::Boolean) {
      length += element.text_.size() + 2;
    } else if (element.kind_ == Kind::String) {
      length += JsonQuote(element.text_).size() + 2;
    } else {
      return false;
    }
    if (length > kOneLineLimit) return false;
  }
  return true;
}

void JsonValue::Write(std::ostream& out, int indent) const {
  if (kind_ == Kind::String) {
    out << JsonQuote(text_);
    return;
  }
  if (kind_ == Kind::Integer || kind_ == Kind::Decimal || kind_ == Kind::Null || kind_ == Kind::Boolean) {
    out << text_;
    return;
  }
  const char open = kind_ == Kind::Array ? '[' : '{';
  const char close = kind_ == Kind::Array ? ']' : '}';
  if (elements_.empty()) {
    out << open << close;
    return;
  }
  if (FitsOnOneLine()) {
    out << open;
    for (size_t i = 0; i < elements_.size(); ++i) {
      if (i > 0) out << ", ";
      elements_[i].Write(out, indent);
    }
    out << close;
    return;
  }
  out << open << '\n';
  for (size_t i = 0; i < elements_.size(); ++i) {
    WriteIndent(out, indent + 1);
    if (kind_ == Kind::Object) out << JsonQuote(keys_[i]) << ": ";
    elements_[i].Write(out, indent + 1);
    out << (i + 1 < elements_.size() ? ",\n" : "\n");
  }
  WriteIndent(out, indent);
  out << close;
}

}  // namespace tavrel
