#include "publish/json_writer.h"

#include <gtest/gtest.h>

#include <sstream>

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
