// Values with several tokens read translated whole in tavrel-cli, as in the window.
#include <string>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

// The attack value is read as name,number pairs: skillAttr_ARROW,21,skillAttr_SLASH,7 becomes two
// parts, each with its own percentage. Lists without numbers keep their separator, comma or bar,
// and a repeated token is printed twice.
TEST_F(CliTest, character_with_several_tokens_prints_every_token_translated) {
  // The name is stored as 山豬 while the command asks for 山猪, so the lookup also depends on the
  // conversion to simplified characters.
  folder_.Write("Players.txt",
                "[character]\n"
                "code = 山豬\n"
                "magic_attack_type = skillAttr_ARROW,21,skillAttr_SLASH,7\n"
                "magic_defense_type = skillAttr_FIRE,5\n"
                "function = effFun_POISON,effFun_STUN\n"
                "anti_status = effFun_SLOW|effFun_SLOW\n");
  folder_.Write("DROPITEM.TXT", "");
  folder_.Write("item.txt", "");
  folder_.Write("item2.txt", "");
  const CliResult result = Run({"character", "山猪"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("攻击属性\t射伤 + 21%,砍伤 + 7%\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("防御属性\t火防 + 5%\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("普攻效果\t中毒,晕眩\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("状态免疫\t缓慢|缓慢\n"), std::string::npos) << result.out;
}

// Values the store keeps as read (Big5) print in simplified characters, tokens as words; JSON gives
// the value before words beside the rows, where it differs.
class ShownValuesCliTest : public CliTest {
 protected:
  void WriteCharacter() {
    // office = 3 below is resolved through this define: 3 leads to off_縣令, which prints as 县令
    // without its prefix and in simplified characters.
    folder_.Write("officer.h", "#define off_縣令\t3\n");
    // The trailing // text of hp belongs to the value, so the expected outputs carry it too.
    folder_.Write("Players.txt",
                  "[character]\n"
                  "code = 田雄\n"
                  "hp = 2370 // 調整過\n"
                  "sex = sexMALE\n"
                  "office = 3\n");
    folder_.Write("DROPITEM.TXT", "");
    folder_.Write("item.txt", "");
    folder_.Write("item2.txt", "");
  }
};

TEST_F(ShownValuesCliTest, text_shows_values_read_as_big5_converted_and_tokens_as_words) {
  WriteCharacter();
  const CliResult result = Run({"character", "田雄"});
  EXPECT_EQ(result.status, 0) << result.err;
  // The whole output is compared, so a change in spacing, row order or the empty drop section
  // fails here.
  EXPECT_EQ(result.out,
            "基本信息：\n名称\t田雄\n血量HP\t2370 // 调整过\n性别\t男\n官职\t县令\n \t \n出现地点:\t \n"
            "\n掉落信息：\n"
            "\nplayer = 田雄, player_line = 1\n");
}

TEST_F(ShownValuesCliTest, json_keeps_its_rows_and_adds_the_fields_with_their_raw_values) {
  WriteCharacter();
  const CliResult result = RunJson({"character", "田雄"});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string rows =
      "  \"basic_info\": [\n"
      "    [\"名称\", \"田雄\"],\n"
      "    [\"血量HP\", \"2370 // 调整过\"],\n"
      "    [\"性别\", \"男\"],\n"
      "    [\"官职\", \"县令\"],\n";
  EXPECT_NE(result.out.find(rows), std::string::npos) << result.out;
  // hp has no raw because only its characters were converted; sex and office were replaced by
  // words, so raw keeps the token. For office that is off_县令, already in simplified characters,
  // and not the 3 of the file.
  const std::string fields =
      "    {\n"
      "      \"key\": \"hp\",\n"
      "      \"label\": \"血量HP\",\n"
      "      \"value\": \"2370 // 调整过\"\n"
      "    },\n"
      "    {\n"
      "      \"key\": \"sex\",\n"
      "      \"label\": \"性别\",\n"
      "      \"value\": \"男\",\n"
      "      \"raw\": \"sexMALE\"\n"
      "    },\n"
      "    {\n"
      "      \"key\": \"office\",\n"
      "      \"label\": \"官职\",\n"
      "      \"value\": \"县令\",\n"
      "      \"raw\": \"off_县令\"\n"
      "    },\n";
  EXPECT_NE(result.out.find(fields), std::string::npos) << result.out;
}

}  // namespace
}  // namespace tavrel::test
