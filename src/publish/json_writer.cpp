/*
 * Builds JSON values as a tree and prints them. A value holds its text or a list of elements, and
 * an object's keys lie in a second list with the same indexes. Write walks the tree with a stack
 * of its own, and WriteOpening prints a value whole when it can, otherwise leaving its elements to
 * Write. The destructor also works from a list, so deep nesting does not use up the call stack.
 * Strings are kept raw and go through JsonQuote on output.
 */
#include "publish/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tavrel {

namespace {

// An array of strings shorter than this is printed on one line.
constexpr size_t kOneLineLimit = 80;

void WriteIndent(std::ostream& out, int indent) { out << std::string(static_cast<size_t>(indent) * 2, ' '); }

}  // namespace

namespace {

// The length of the UTF-8 character that starts at `at`, 0 when the bytes there are none (a stray
// continuation byte, a sequence cut short or too long for its character, a surrogate, a code past
// U+10FFFF).
size_t Utf8CharacterAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin an overlong form, and 0xF5
  // upwards would pass U+10FFFF.
  const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // The mask keeps the lead's payload bits. For E4 B8 AD the length is 3, the mask 0x0F and the
  // code 4; the loop makes it 0x138, then 0x4E2D.
  uint32_t code = lead & (0x7Fu >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  // Indexed by length: the least code that needs so many bytes. E0 80 80 gives 0, below 0x800, and
  // is refused.
  constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string JsonQuote(std::string_view utf8) {
  std::string quoted = "\"";
  for (size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // A byte that is no part of a UTF-8 character becomes U+FFFD: the answer stays JSON.
      const size_t length = Utf8CharacterAt(utf8, i);
      quoted.append(length == 0 ? std::string_view("\xEF\xBF\xBD") : utf8.substr(i, length));
      // After a bad byte only that byte is skipped, so a good character right behind it is still
      // read.
      i += length == 0 ? 1 : length;
      continue;
    }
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
    ++i;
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
  // JSON has no infinity or NaN; here they become 0 with the same places, while Number turns them
  // into null.
  std::snprintf(text, sizeof text, "%.*f", places, std::isfinite(number) ? number : 0.0);
  value.text_ = text;
  return value;
}

JsonValue JsonValue::Number(double number) {
  if (!std::isfinite(number)) return Null();
  JsonValue value(Kind::Decimal);
  char text[64];
  // Gives the shortest text that reads back as the same double, 0.1 as "0.1". to_chars writes no
  // terminating null, so its end pointer bounds the copy.
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
  value.text_.assign(text, written.ptr);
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

JsonValue& JsonValue::Append(JsonValue element) & {
  elements_.push_back(std::move(element));
  return *this;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) & {
  // Both lists grow together, as Write pairs them by index. A key set twice is written twice.
  keys_.emplace_back(key);
  elements_.push_back(std::move(value));
  return *this;
}

bool JsonValue::FitsOnOneLine() const {
  if (kind_ != Kind::Array) return false;
  // Starts with the two brackets; each element adds its printed length and 2 for the separator,
  // the last one too. The strings ab and cd count 2 + 6 + 6 = 14 for 12 printed characters. A
  // count of exactly 80 still fits.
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

JsonValue::~JsonValue() {
  // Nested containers are emptied into one list here, level after level, so that no destructor
  // below this one has a container left to take apart.
  if (elements_.empty()) return;
  std::vector<JsonValue> pending = std::move(elements_);
  while (!pending.empty()) {
    JsonValue value = std::move(pending.back());
    pending.pop_back();
    for (JsonValue& element : value.elements_) {
      if (!element.elements_.empty()) pending.push_back(std::move(element));
    }
    value.elements_.clear();
  }
}

// Returns true when the value is written to its end, false when just the opening bracket is out
// and the caller must print the elements and the closing one.
bool JsonValue::WriteOpening(std::ostream& out, bool oneLine) const {
  if (!IsContainer()) {
    out << (kind_ == Kind::String ? JsonQuote(text_) : text_);
    return true;
  }
  const char open = kind_ == Kind::Array ? '[' : '{';
  const char close = kind_ == Kind::Array ? ']' : '}';
  out << open;
  if (elements_.empty()) {
    out << close;
    return true;
  }
  if (FitsOnOneLine()) {
    for (size_t i = 0; i < elements_.size(); ++i) {
      if (i > 0) out << ", ";
      out << (elements_[i].kind_ == Kind::String ? JsonQuote(elements_[i].text_) : elements_[i].text_);
    }
    out << close;
    return true;
  }
  if (!oneLine) out << '\n';
  return false;
}

void JsonValue::Write(std::ostream& out, int indent) const {
  // The containers open, innermost last, each with the element that comes next.
  struct Open {
    const JsonValue* value;
    size_t next;
    int indent;
    bool oneLine;
  };
  std::vector<Open> open;
  if (!WriteOpening(out, indent >= kJsonIndentedLevels))
    open.push_back({this, 0, indent, indent >= kJsonIndentedLevels});
  while (!open.empty()) {
    Open& level = open.back();
    const JsonValue& container = *level.value;
    if (level.next == container.elements_.size()) {
      // WriteOpening closes empty containers itself, so at least one element stands before this
      // bracket.
      if (!level.oneLine) {
        out << '\n';
        WriteIndent(out, level.indent);
      }
      out << (container.kind_ == Kind::Array ? ']' : '}');
      open.pop_back();
      continue;
    }
    // Moved on before the element is written, so that this level continues with the next one once
    // a nested container is closed.
    const size_t i = level.next++;
    const int inner = level.indent + 1;
    if (level.oneLine) {
      if (i > 0) out << ", ";
    } else {
      if (i > 0) out << ",\n";
      WriteIndent(out, inner);
    }
    if (container.kind_ == Kind::Object) out << JsonQuote(container.keys_[i]) << ": ";
    const JsonValue& element = container.elements_[i];
    // Once a level is on one line, everything inside it is too.
    const bool oneLine = level.oneLine || inner >= kJsonIndentedLevels;
    // `level` is not used past this point: the push may move the levels.
    if (!element.WriteOpening(out, oneLine)) open.push_back({&element, 0, inner, oneLine});
  }
}

}  // namespace tavrel
