#include "publish/json_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "support/small_stack.h"

using namespace tavrel;

namespace {

std::string Written(const JsonValue& value) {
  std::ostringstream out;
  value.Write(out);
  return out.str();
}

TEST(JsonQuote, escapes_quotes_backslashes_and_control_characters) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", "\"\""},
      {"plain 黄巾贼", "\"plain 黄巾贼\""},
      {"a\"b", "\"a\\\"b\""},
      {"a\\b", "\"a\\\\b\""},
      {"tab\there", "\"tab\\u0009here\""},
      {"line\nend\r", "\"line\\u000aend\\u000d\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x1f\x7f/", "\"\\u001f\x7f/\""},
      // Bytes that are no UTF-8 character: a stray continuation byte, a lead byte cut short, an
      // overlong form, a surrogate, past U+10FFFF; each byte of them one U+FFFD.
      {"a\x80"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
      {"\xE6\x94", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xF0\x9F\x98\x80\xEE\x8A\xA5", "\"\xF0\x9F\x98\x80\xEE\x8A\xA5\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonQuote(c.text), c.quoted) << c.text;
}

TEST(JsonValue, integers_are_written_bare_and_share_one_line_in_short_arrays) {
  EXPECT_EQ(Written(JsonValue::Integer(-17394617436)), "-17394617436");
  JsonValue object = JsonValue::Object();
  object.Set("n", JsonValue::Integer(0));
  object.Set("list", JsonValue::Array().Append(JsonValue::Integer(614)).Append(JsonValue::Integer(-1)));
  EXPECT_EQ(Written(object), "{\n  \"n\": 0,\n  \"list\": [614, -1]\n}");
}

TEST(JsonValue, decimals_are_written_bare_with_their_places) {
  EXPECT_EQ(Written(JsonValue::Decimal(2.345, 1)), "2.3");
  EXPECT_EQ(Written(JsonValue::Number(0.005)), "0.005");
  EXPECT_EQ(Written(JsonValue::Number(4.0 / 7)), "0.5714285714285714");
  EXPECT_EQ(Written(JsonValue::Number(5e-13)), "5e-13");
  EXPECT_EQ(Written(JsonValue::Number(1)), "1");
  EXPECT_EQ(Written(JsonValue::Number(0)), "0");
  EXPECT_EQ(Written(JsonValue::Number(std::numeric_limits<double>::quiet_NaN())), "null");
  EXPECT_EQ(Written(JsonValue::Number(std::numeric_limits<double>::infinity())), "null");
  EXPECT_EQ(Written(JsonValue::Decimal(0.04, 1)), "0.0");
  EXPECT_EQ(Written(JsonValue::Decimal(-1.5, 2)), "-1.50");
  EXPECT_EQ(Written(JsonValue::Array().Append(JsonValue::Decimal(12, 0))), "[12]");
}

TEST(JsonValue, booleans_are_written_bare) {
  JsonValue object = JsonValue::Object();
  object.Set("cycle", JsonValue::Boolean(true));
  object.Set("repeat", JsonValue::Boolean(false));
  EXPECT_EQ(Written(object), "{\n  \"cycle\": true,\n  \"repeat\": false\n}");
}

TEST(JsonValue, empty_containers_and_nesting) {
  EXPECT_EQ(Written(JsonValue::Object()), "{}");
  EXPECT_EQ(Written(JsonValue::Array()), "[]");
  JsonValue object = JsonValue::Object();
  object.Set("rows", JsonValue::Array().Append(JsonValue::StringArray({"a", "1"})).Append(JsonValue::StringArray({})));
  object.Set("text", JsonValue::String("x"));
  EXPECT_EQ(Written(object), "{\n  \"rows\": [\n    [\"a\", \"1\"],\n    []\n  ],\n  \"text\": \"x\"\n}");
}

TEST(JsonValue, long_string_arrays_take_one_line_per_element) {
  const std::string longText(40, 'x');
  EXPECT_EQ(Written(JsonValue::StringArray({longText, longText})),
            "[\n  \"" + longText + "\",\n  \"" + longText + "\"\n]");
  EXPECT_EQ(Written(JsonValue::StringArray({"a", "b"})), "[\"a\", \"b\"]");
}

}  // namespace

namespace {

// Objects nested `depth` deep, each {"n": LEVEL, "in": ...}, the innermost {"n": depth - 1}.
JsonValue Nested(int depth) {
  JsonValue inner = JsonValue::Object().Set("n", JsonValue::Integer(depth - 1));
  for (int level = depth - 2; level >= 0; --level) {
    inner = JsonValue::Object().Set("n", JsonValue::Integer(level)).Set("in", std::move(inner));
  }
  return inner;
}

TEST(JsonValue, containers_nested_past_the_indented_levels_are_written_on_one_line) {
  // Started at the last indented level: its members each on a line of their own, what they hold
  // on one line.
  std::ostringstream out;
  Nested(3).Write(out, kJsonIndentedLevels - 1);
  const std::string blanks(2 * kJsonIndentedLevels, ' ');
  EXPECT_EQ(out.str(), "{\n" + blanks + "\"n\": 0,\n" + blanks + "\"in\": {\"n\": 1, \"in\": {\"n\": 2}}\n" +
                           std::string(2 * kJsonIndentedLevels - 2, ' ') + "}");
  std::ostringstream below;
  Nested(2).Write(below, kJsonIndentedLevels);
  EXPECT_EQ(below.str(), "{\"n\": 0, \"in\": {\"n\": 1}}");
  // Above the last level nothing changes.
  EXPECT_EQ(Written(Nested(2)), "{\n  \"n\": 0,\n  \"in\": {\n    \"n\": 1\n  }\n}");
}

// A million levels (100,000 in the sanitizer builds, which take each level some hundred times
// longer; written with indentation to every level, even those would take gigabytes): written and
// taken apart on a 1 MB stack, the text linear in the levels (no line indented past the last
// indented level).
#if defined(TAVREL_SANITIZE) || defined(TAVREL_SANITIZE_THREAD)
constexpr int kDeepLevels = 100000;
#else
constexpr int kDeepLevels = 1000000;
#endif

TEST(JsonValue, a_million_levels_are_written_in_text_linear_in_the_depth) {
  constexpr int kDepth = kDeepLevels;
  std::string text;
  tavrel::test::RunOnSmallStack([&text] {
    const JsonValue deep = Nested(kDepth);
    text = Written(deep);
  });
  EXPECT_LT(text.size(), static_cast<size_t>(kDepth) * 24);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.find_first_not_of(' '), 2u * kJsonIndentedLevels);
  int open = 0;
  int deepest = 0;
  for (char c : text) {
    open += c == '{' ? 1 : c == '}' ? -1 : 0;
    deepest = std::max(deepest, open);
  }
  EXPECT_EQ(open, 0);
  EXPECT_EQ(deepest, kDepth);
  // The innermost level and all the one-line levels closed, then the last indented one.
  const std::string innermost = "{\"n\": " + std::to_string(kDepth - 1) + "}";
  const size_t at = text.rfind(innermost);
  ASSERT_NE(at, std::string::npos);
  const size_t closers = at + innermost.size();
  const size_t newline = text.find_first_not_of('}', closers);
  EXPECT_EQ(newline - closers, static_cast<size_t>(kDepth - kJsonIndentedLevels - 1));
  EXPECT_EQ(
      text.compare(newline, 2 * kJsonIndentedLevels + 1, "\n" + std::string(2 * kJsonIndentedLevels - 2, ' ') + "}\n"),
      0);
  EXPECT_TRUE(text.ends_with("\n  }\n}"));
}

}  // namespace
