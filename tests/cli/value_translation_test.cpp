// Values with several tokens read translated whole in tavrel-cli, as in the window.
#include <string>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

TEST_F(CliTest, character_with_several_tokens_prints_every_token_translated) {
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

}  // namespace
}  // namespace tavrel::test
