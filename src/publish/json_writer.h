#pragma once
// A small JSON document model and writer for tavrel-cli's --json output: strings, integers,
// booleans, null, arrays and objects (members kept in insertion order), printed with two-space
// indentation; an array of strings that fits on one short line is printed on one line.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel {

class JsonValue {
 public:
  enum class Kind { String, Integer, Decimal, Boolean, Null, Array, Object };

  static JsonValue String(std::string_view utf8);
  static JsonValue Integer(long long value);
  // A number with `places` digits after the point (finite values only).
  static JsonValue Decimal(double value, int places);
  static JsonValue Boolean(bool value);
  static JsonValue Null();
  static JsonValue Array();
  static JsonValue Object();
  static JsonValue StringArray(const std::vector<std::string>& utf8Texts);

  // Arrays: appends an element. Objects: appends a member (keys are not checked for repeats).
  JsonValue& Append(JsonValue element);
  JsonValue& Set(std::string_view key, JsonValue value);

  // Writes the value as JSON text (UTF-8 in, UTF-8 out), followed by nothing.
  void Write(std::ostream& out, int indent = 0) const;

 private:
  explicit JsonValue(Kind kind) : kind_(kind) {}
  bool FitsOnOneLine() const;

  Kind kind_;
  std::string text_;
  std::vector<JsonValue> elements_;
  std::vector<std::string> keys_;  // objects: keys_[i] names elements_[i]
};

// `utf8` as a JSON string literal, quotes included: '"' and '\' escaped, control characters
// (below U+0020) written as \u00xx (0x1A as \u001a).
std::string JsonQuote(std::string_view utf8);

}  // namespace tavrel
