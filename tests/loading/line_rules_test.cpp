#include "loading/line_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "support/fixture.h"

namespace {

// What the key lines of the sectioned files have always been: pieces 0 and 1 of SplitString at "=".
struct Split {
  bool found = false;
  std::string key;
  std::string value;

  bool operator==(const Split&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Split& split) {
  return out << (split.found ? "found" : "none") << " [" << split.key << "] [" << split.value << ']';
}

Split BySplitString(const std::string& line) {
  std::vector<std::string> pieces;
  SplitString(line.c_str(), pieces, "=");
  if (pieces.size() < 2) return {};
  return {true, pieces[0], pieces[1]};
}

Split BySplitKeyValue(const std::string& line) {
  std::string_view key = "untouched";
  std::string_view value = "untouched";
  if (!SplitKeyValue(line, key, value)) {
    EXPECT_EQ(key, "untouched");
    EXPECT_EQ(value, "untouched");
    return {};
  }
  return {true, std::string(key), std::string(value)};
}

TEST(SplitKeyValue, AgreesWithSplitStringOnTrickyLines) {
  const std::string big5Name = tavrel::Utf8ToBig5("關羽");
  const std::vector<std::string> lines = {
      "a = b = c",
      "k=",
      "=v",
      "=",
      "==",
      "k == v",
      "k = v ; c",
      "k = v # c",
      "k = v // c",
      "k = v // c = d",
      "k ; = v",
      "k # = v",
      "; k = v",
      "# k = v",
      "k = ;v",
      "k = v;=w",
      "\tk\t=\tv\t",
      " \a\b\f\vk = v\v\f\b\a ",
      "k = v\r",
      "k = a b  c",
      "",
      "   ",
      "\t \t",
      "no delimiter here",
      "[item]",
      "[item] = x",
      "code = " + big5Name,
      " code = " + big5Name + " // " + big5Name,
      "k = " + std::string(1 << 20, 'x'),
      std::string(1 << 20, '=') + "v",
      "k = " + std::string(1 << 20, ' ') + "v" + std::string(1 << 20, ' '),
  };
  for (const std::string& line : lines) {
    EXPECT_EQ(BySplitKeyValue(line), BySplitString(line)) << '"' << line.substr(0, 40) << '"';
  }
}

TEST(SplitKeyValue, EveryShortLineOfTheSignificantCharacters) {
  // All lines of up to five characters over the bytes that the split looks at.
  const std::string alphabet = std::string("k= ;#/\t\n") + '\xA4';
  std::vector<std::string> lines{""};
  for (size_t begin = 0, length = 0; length < 5; ++length) {
    const size_t end = lines.size();
    for (size_t i = begin; i < end; ++i) {
      for (const char c : alphabet) lines.push_back(lines[i] + c);
    }
    begin = end;
  }
  for (const std::string& line : lines) ASSERT_EQ(BySplitKeyValue(line), BySplitString(line)) << '"' << line << '"';
}

}  // namespace
