// `export OUT`: the tables written, their quoting, and every way the folder can fail to be written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folders beside `out` that an export left unfinished.
int PartialFoldersBeside(const fs::path& out) {
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(out.parent_path())) {
    if (entry.path().filename().string().find(".partial-") != std::string::npos) ++count;
  }
  return count;
}

// Two characters whose names need quotes, one with a key repeated and values of several tokens;
// an item file with a lucky bag; a drop table naming both.
class ExportCliTest : public CliTest {
 protected:
  void WriteWorld() {
    folder_.Write("Players.txt",
                  "[character]\ncode = 山賊,頭目\nlevel = 30\ndrop = 10\n"
                  "magic_attack_type = skillAttr_FIRE,10\n"
                  "[character]\ncode = \"鐵\"甲\nsex = sexMALE\nsex = sexFEMALE\nlevel = 7\n");
    folder_.Write("DROPITEM.TXT", "drop = 10, 金創藥, 500, 錦囊, 1\ndrop = 21, 金創藥, 5, 金創藥, 6\n");
    folder_.Write("item.txt",
                  "[item]\ncode = 金創藥\ntype = itemTypeWeapon,itemTypeSword\n"
                  "[item]\ncode = 錦囊\ntype = itemTypeLetto\nuse_magic_id = 21\n");
  }

  fs::path Out() const { return folder_.Root() / "out" / "tables"; }
};

TEST_F(ExportCliTest, writes_the_tables_quoted_as_a_spreadsheet_reads_them) {
  WriteWorld();
  const CliResult result = Run({"export", Out().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string bom = "\xEF\xBB\xBF";
  // A name with a comma or quotes is quoted, its quotes doubled; a key given twice holds both
  // values, one per line, in one quoted field; a missing field is empty.
  EXPECT_EQ(ReadWhole(Out() / "characters.csv"),
            bom +
                "名字 (name),行号 (line),掉落表 (drop_id),名称 (code),名称 (code_gb2312),等级 (level),"
                "掉落ID (drop),攻击属性 (magic_attack_type),性别 (sex)\r\n"
                "\"山贼,头目\",1,10,\"山贼,头目\",\"山贼,头目\",30,10,火伤 + 10%,\r\n"
                "\"\"\"铁\"\"甲\",6,,\"\"\"铁\"\"甲\",\"\"\"铁\"\"甲\",7,,,\"男\n女\"\r\n");
  EXPECT_EQ(ReadWhole(Out() / "items.csv"),
            bom +
                "名字 (name),文件 (file),行号 (line),类型名称 (type_name),掉落表 (drop_id),code,"
                "名称 (code_gb2312),类型 (type),使用魔法ID (use_magic_id)\r\n"
                "金创药,data/item.txt,1,短兵,,金创药,金创药,短兵,\r\n"
                "锦囊,data/item.txt,4,itemTypeLetto,21,锦囊,锦囊,itemTypeLetto,21\r\n");
  EXPECT_EQ(ReadWhole(Out() / "drops.csv"), bom +
                                                "掉落表 (drop_id),物品 (item),几率 (probability)\r\n"
                                                "10,金创药,500\r\n10,锦囊,1\r\n21,金创药,5\r\n21,金创药,6\r\n");
  // Every entry naming the item is a row of its own: the bag lists the potion twice.
  EXPECT_EQ(ReadWhole(Out() / "sources.csv"),
            bom +
                "物品 (item),来源类型 (kind),来源 (source),掉落表 (drop_id),几率 (probability)\r\n"
                "金创药,character,\"山贼,头目\",10,500\r\n金创药,bag,锦囊,21,5\r\n金创药,bag,锦囊,21,6\r\n"
                "锦囊,character,\"山贼,头目\",10,1\r\n");
  const std::string out = Out().string();
  EXPECT_EQ(result.out, out + "/characters.csv\t2 rows\n" + out + "/items.csv\t2 rows\n" + out +
                            "/drops.csv\t4 rows\n" + out + "/sources.csv\t4 rows\n");
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
}

TEST_F(ExportCliTest, json_writes_arrays_of_objects) {
  WriteWorld();
  const CliResult result = RunJson({"export", Out().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  // The table's own columns by their keys, a value it lacks left out; the fields under "fields".
  EXPECT_EQ(ReadWhole(Out() / "characters.json"),
            "[\n"
            "  {\n"
            "    \"name\": \"山贼,头目\",\n"
            "    \"line\": 1,\n"
            "    \"drop_id\": 10,\n"
            "    \"fields\": {\n"
            "      \"code\": \"山贼,头目\",\n"
            "      \"code_gb2312\": \"山贼,头目\",\n"
            "      \"level\": \"30\",\n"
            "      \"drop\": \"10\",\n"
            "      \"magic_attack_type\": \"火伤 + 10%\"\n"
            "    }\n"
            "  },\n"
            "  {\n"
            "    \"name\": \"\\\"铁\\\"甲\",\n"
            "    \"line\": 6,\n"
            "    \"fields\": {\n"
            "      \"code\": \"\\\"铁\\\"甲\",\n"
            "      \"code_gb2312\": \"\\\"铁\\\"甲\",\n"
            "      \"level\": \"7\",\n"
            "      \"sex\": \"男\\u000a女\"\n"
            "    }\n"
            "  }\n"
            "]\n");
  // A table without fields has no "fields".
  const std::string sources = ReadWhole(Out() / "sources.json");
  const std::string firstSource =
      "[\n"
      "  {\n"
      "    \"item\": \"金创药\",\n"
      "    \"kind\": \"character\",\n"
      "    \"source\": \"山贼,头目\",\n"
      "    \"drop_id\": 10,\n"
      "    \"probability\": 500\n"
      "  },\n";
  EXPECT_EQ(sources.substr(0, firstSource.size()), firstSource);
  EXPECT_EQ(sources.find("fields"), std::string::npos);
  for (const char* file : {"items.json", "drops.json"}) EXPECT_TRUE(fs::is_regular_file(Out() / file)) << file;
  EXPECT_FALSE(fs::exists(Out() / "characters.csv"));
  EXPECT_EQ(result.out, "{\n  \"folder\": \"" + Out().string() +
                            "\",\n  \"files\": [\n"
                            "    {\n      \"file\": \"characters.json\",\n      \"rows\": 2\n    },\n"
                            "    {\n      \"file\": \"items.json\",\n      \"rows\": 2\n    },\n"
                            "    {\n      \"file\": \"drops.json\",\n      \"rows\": 4\n    },\n"
                            "    {\n      \"file\": \"sources.json\",\n      \"rows\": 4\n    }\n"
                            "  ],\n  \"messages\": []\n}\n");
}

}  // namespace
}  // namespace tavrel::test
