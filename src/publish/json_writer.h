#pragma once
// A small JSON document model and writer for tavrel-cli's --json output: strings, integers,
// booleans, null, arrays and objects (members kept in insertion order), printed with two-space
// indentation; an array of strings that fits on one short line is printed on one line. A value
// nested deeper than kJsonIndentedLevels is printed on one line, so the text grows with what it
// holds, never with the square of its depth. Values nest to any depth: they are written and taken
// apart without a stack frame per level, and moved, never copied.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel {

// Containers nested this deep and deeper are written on one line.
inline constexpr int kJsonIndentedLevels = 32;

class JsonValue {
 public:
  JsonValue(JsonValue&&) noexcept = default;
  JsonValue& operator=(JsonValue&&) noexcept = default;
  JsonValue(const JsonValue&) = delete;
  JsonValue& operator=(const JsonValue&) = delete;
  ~JsonValue();

  enum class Kind { String, Integer, Decimal, Boolean, Null, Array, Object };

  static JsonValue String(std::string_view utf8);
  static JsonValue Integer(long long value);
  // A number with `places` digits after the point (finite values only).
  static JsonValue Decimal(double value, int places);
  // A number in the fewest digits that read back as exactly `value` (0.005, 5e-13); null for a
  // value that is not finite, which JSON has no number for.
  static JsonValue Number(double value);
  static JsonValue Boolean(bool value);
  static JsonValue Null();
  static JsonValue Array();
  static JsonValue Object();
  static JsonValue StringArray(const std::vector<std::string>& utf8Texts);

  // Arrays: appends an element. Objects: appends a member (keys are not checked for repeats).
  JsonValue& Append(JsonValue element) &;
  JsonValue& Set(std::string_view key, JsonValue value) &;
  // The same on a value about to be handed on (JsonValue::Object().Set(...).Set(...)).
  JsonValue&& Append(JsonValue element) && { return std::move(Append(std::move(element))); }
  JsonValue&& Set(std::string_view key, JsonValue value) && { return std::move(Set(key, std::move(value))); }

  // Writes the value as JSON text (UTF-8 in, UTF-8 out), followed by nothing.
  void Write(std::ostream& out, int indent = 0) const;

 private:
  explicit JsonValue(Kind kind) : kind_(kind) {}
  bool IsContainer() const { return kind_ == Kind::Array || kind_ == Kind::Object; }
  bool FitsOnOneLine() const;
  // Writes a scalar, an empty container or one that fits on one line whole and returns true; else
  // writes the opening bracket only and returns false.
  bool WriteOpening(std::ostream& out, bool oneLine) const;

  Kind kind_;
  std::string text_;
  std::vector<JsonValue> elements_;
  std::vector<std::string> keys_;  // objects: keys_[i] names elements_[i]
};

// `utf8` as a JSON string literal, quotes included: '"' and '\' escaped, control characters
// (below U+0020) written as \u00xx (0x1A as \u001a), each byte that is no part of a UTF-8
// character (a file name that is not UTF-8, say) as U+FFFD.
std::string JsonQuote(std::string_view utf8);

}  // namespace tavrel
