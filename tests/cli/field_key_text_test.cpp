// Field keys are text of the files like any other, written in Big5: every output shows them
// converted, a key of Chinese characters in its simplified form, a key with bytes that are no
// Big5 character with '?' in their place, and never a byte that is not UTF-8.
#include <filesystem>
#include <string>

#include "cli_test_support.h"
#include "platform/text_codec.h"
#include "support/utf8_check.h"

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

TEST(IsUtf8, tells_utf8_from_other_bytes) {
  EXPECT_TRUE(IsUtf8("攻击 ? \xEE\x8A\xA5"));
  for (const char* bad : {"\x9ar", "\xC0\x80", "\xE6\x94", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(IsUtf8(bad)) << bad;
  }
}

// 攻擊 and 重量: keys in Big5 characters. \x9A r: a lead byte whose pair is no character. \xFE q: a
// pair of the user-defined area, which code page 950 reads as a private-use character.
class FieldKeyTextTest : public CliTest {
 protected:
  void WriteVersion(const fs::path& root, int attack) {
    const fs::path data = root / "data";
    fs::create_directories(data);
    const std::string n = std::to_string(attack);
    WriteRawFile(data / "Players.txt",
                 Utf8ToBig5("[character]\ncode = 甲\n攻擊 = " + n + "\n") + "\x9ar = " + n + "\ndrop = 10\n");
    WriteRawFile(data / "item.txt", Utf8ToBig5("[item]\ncode = 乙\n重量 = " + n + "\n") + "\xfeq = 7\n");
    WriteBig5File(data / "DROPITEM.TXT", "drop = 10, 乙, 5\n");
  }
  void SetUp() override { WriteVersion(folder_.Root(), 3); }
};

TEST_F(FieldKeyTextTest, character_and_item_show_their_keys_converted) {
  const CliResult character = RunJson({"character", "甲"});
  EXPECT_EQ(character.status, 0);
  EXPECT_TRUE(IsUtf8(character.out)) << character.out;
  EXPECT_NE(character.out.find("    [\"攻击\", \"3\"],\n    [\"?\", \"3\"],\n"), std::string::npos) << character.out;
  EXPECT_NE(character.out.find("      \"key\": \"攻击\",\n      \"label\": \"攻击\",\n      \"value\": \"3\"\n"),
            std::string::npos)
      << character.out;
  EXPECT_NE(character.out.find("      \"key\": \"?\",\n      \"label\": \"?\",\n      \"value\": \"3\"\n"),
            std::string::npos)
      << character.out;
  const CliResult text = Run({"character", "甲"});
  EXPECT_TRUE(IsUtf8(text.out)) << text.out;
  EXPECT_NE(text.out.find("\n攻击\t3\n?\t3\n"), std::string::npos) << text.out;

  const CliResult item = RunJson({"item", "乙"});
  EXPECT_EQ(item.status, 0);
  EXPECT_TRUE(IsUtf8(item.out)) << item.out;
  EXPECT_NE(item.out.find("      \"key\": \"重量\",\n      \"label\": \"重量\",\n"), std::string::npos) << item.out;
  EXPECT_NE(
      item.out.find("      \"key\": \"\xEE\x8A\xA5\",\n      \"label\": \"\xEE\x8A\xA5\",\n      \"value\": \"7\"\n"),
      std::string::npos)
      << item.out;
}

TEST_F(FieldKeyTextTest, export_writes_the_keys_converted_in_headers_and_json_keys) {
  const fs::path out = folder_.Root() / "tables";
  ASSERT_EQ(Run({"export", out.string()}).status, 0);
  ASSERT_EQ(Run({"--json", "export", (folder_.Root() / "tables-json").string()}).status, 0);
  for (const fs::path& folder : {out, folder_.Root() / "tables-json"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_TRUE(IsUtf8(ReadWholeFile(entry.path()))) << entry.path();
    }
  }
  const std::string characters = ReadWholeFile(out / "characters.csv");
  EXPECT_NE(characters.find(",攻击,?,掉落ID (drop)\r\n"), std::string::npos) << characters;
  const std::string items = ReadWholeFile(out / "items.csv");
  EXPECT_NE(items.find(",重量,\xEE\x8A\xA5\r\n"), std::string::npos) << items;
}

TEST_F(FieldKeyTextTest, diff_names_a_changed_key_converted) {
  WriteVersion(folder_.Root() / "new", 4);
  const CliResult json = RunCliCaptured({"--json", "diff", folder_.Root().string(), (folder_.Root() / "new").string()});
  EXPECT_TRUE(IsUtf8(json.out)) << json.out;
  EXPECT_NE(json.out.find("\"key\": \"攻击\",\n"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"key\": \"?\",\n"), std::string::npos) << json.out;
  const CliResult text = RunCliCaptured({"diff", folder_.Root().string(), (folder_.Root() / "new").string()});
  EXPECT_TRUE(IsUtf8(text.out)) << text.out;
  EXPECT_NE(text.out.find("攻击"), std::string::npos) << text.out;
}

// A name given in bytes that are not UTF-8 is echoed in UTF-8 (each such byte a '?'), in the text
// and in the JSON.
TEST_F(FieldKeyTextTest, a_name_that_is_not_utf8_is_echoed_in_utf8) {
  for (const std::string command : {"sources", "item", "character", "bag", "find-item"}) {
    const CliResult text = Run({command, "\x80\xff甲"});
    EXPECT_TRUE(IsUtf8(text.out) && IsUtf8(text.err)) << command << ": " << text.out << text.err;
    const CliResult json = RunJson({command, "\x80\xff甲"});
    EXPECT_TRUE(IsUtf8(json.out) && IsUtf8(json.err)) << command << ": " << json.out << json.err;
  }
  EXPECT_NE(Run({"sources", "\x80"}).err.find("no item and no drop table has the name ?\n"), std::string::npos);
}

}  // namespace
}  // namespace tavrel::test
