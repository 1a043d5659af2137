// `export OUT`: the tables written, their quoting, and every way the folder can fail to be written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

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
  EXPECT_EQ(ReadWholeFile(Out() / "characters.csv"),
            bom +
                "名字 (name),行号 (line),掉落表 (drop_id),名称 (code),名称 (code_gb2312),等级 (level),"
                "掉落ID (drop),攻击属性 (magic_attack_type),性别 (sex)\r\n"
                "\"山贼,头目\",1,10,\"山贼,头目\",\"山贼,头目\",30,10,火伤 + 10%,\r\n"
                "\"\"\"铁\"\"甲\",6,,\"\"\"铁\"\"甲\",\"\"\"铁\"\"甲\",7,,,\"男\n女\"\r\n");
  EXPECT_EQ(ReadWholeFile(Out() / "items.csv"),
            bom +
                "名字 (name),文件 (file),行号 (line),类型名称 (type_name),掉落表 (drop_id),code,"
                "名称 (code_gb2312),类型 (type),使用魔法ID (use_magic_id)\r\n"
                "金创药,data/item.txt,1,短兵,,金创药,金创药,短兵,\r\n"
                "锦囊,data/item.txt,4,itemTypeLetto,21,锦囊,锦囊,itemTypeLetto,21\r\n");
  EXPECT_EQ(ReadWholeFile(Out() / "drops.csv"), bom +
                                                    "掉落表 (drop_id),物品 (item),概率 (probability)\r\n"
                                                    "10,金创药,500\r\n10,锦囊,1\r\n21,金创药,5\r\n21,金创药,6\r\n");
  // Every entry naming the item is a row of its own: the bag lists the potion twice.
  EXPECT_EQ(ReadWholeFile(Out() / "sources.csv"),
            bom +
                "物品 (item),来源类型 (kind),来源 (source),掉落表 (drop_id),概率 (probability)\r\n"
                "金创药,character,\"山贼,头目\",10,500\r\n金创药,bag,锦囊,21,5\r\n金创药,bag,锦囊,21,6\r\n"
                "锦囊,character,\"山贼,头目\",10,1\r\n");
  const std::string out = Out().string();
  EXPECT_EQ(result.out, out + "/characters.csv\t2 rows\n" + out + "/items.csv\t2 rows\n" + out +
                            "/drops.csv\t4 rows\n" + out + "/sources.csv\t4 rows\n");
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
}

// The drop id column is the id the character detail reads: its first `drop` field, 0 included.
TEST_F(ExportCliTest, drop_id_is_the_one_the_character_detail_reads) {
  folder_.Write("Players.txt", "[character]\ncode = 狼\ndrop = 0\n[character]\ncode = 熊\ndrop = 4\ndrop = 5\n");
  folder_.Write("DROPITEM.TXT", "drop = 4, 熊皮, 1\n");
  folder_.Write("item.txt", "[item]\ncode = 熊皮\n");
  ASSERT_EQ(Run({"export", Out().string()}).status, 0);
  const std::string csv = ReadWholeFile(Out() / "characters.csv");
  EXPECT_NE(csv.find("\r\n狼,1,0,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\n熊,4,4,"), std::string::npos) << csv;
}

TEST_F(ExportCliTest, json_writes_arrays_of_objects) {
  WriteWorld();
  const CliResult result = RunJson({"export", Out().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  // The table's own columns by their keys, a value it lacks left out; the fields under "fields".
  EXPECT_EQ(ReadWholeFile(Out() / "characters.json"),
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
  const std::string sources = ReadWholeFile(Out() / "sources.json");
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

// A second export into the folder replaces its own files and keeps everything else there.
TEST_F(ExportCliTest, exports_into_an_existing_folder_keep_its_other_files) {
  WriteWorld();
  fs::create_directories(Out());
  std::ofstream(Out() / "notes.txt") << "mine";
  std::ofstream(Out() / "drops.csv") << "old";
  const CliResult result = Run({"export", Out().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadWholeFile(Out() / "notes.txt"), "mine");
  EXPECT_NE(ReadWholeFile(Out() / "drops.csv").find("21,金创药,6\r\n"), std::string::npos);
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
}

// OUT is where the person stands, not in DIR.
TEST_F(ExportCliTest, a_relative_out_is_in_the_current_folder) {
  WriteWorld();
  const CliResult result = Run({"export", "tables"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::is_regular_file(elsewhere_ / "tables" / "characters.csv"));
  EXPECT_FALSE(fs::exists(folder_.Root() / "tables"));
  EXPECT_EQ(result.out.substr(0, result.out.find('\t')), "tables/characters.csv");
}

TEST_F(ExportCliTest, usage_errors_exit_two_and_write_nothing) {
  WriteWorld();
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"export"}, {"export", "a", "b"}, {"--explain", "export", "a"}}) {
    std::vector<std::string> args = {"--dir", folder_.Root().string()};
    args.insert(args.end(), words.begin(), words.end());
    const CliResult result = RunCliCaptured(args);
    EXPECT_EQ(result.status, 2) << words.size() << result.err;
    EXPECT_NE(result.err.find("usage: tavrel-cli"), std::string::npos);
  }
  const CliResult missing = RunCliCaptured({"--dir", (folder_.Root() / "nowhere").string(), "export", "a"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_FALSE(fs::exists(elsewhere_ / "a"));
}

// Without the character file the load stops: no tables that look whole but are empty.
TEST_F(ExportCliTest, a_load_that_stopped_exports_nothing) {
  WriteWorld();
  fs::remove(folder_.DataPath("Players.txt"));
  const CliResult result = Run({"export", Out().string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("nothing exported"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(Out()));
}

// With --json tables not written still get their answer: no file listed, the reason last in
// "messages".
TEST_F(ExportCliTest, json_says_why_nothing_was_exported) {
  WriteWorld();
  std::ofstream(folder_.Root() / "a-file") << "keep";
  const struct {
    std::string out;
    std::string reason;
    bool noCharacters;
  } cases[] = {
      {(folder_.Root() / "a-file").string(), "a-file is not a folder", false},
      {"/dev/full/tables", "cannot make the folder /dev/full", false},
      {Out().string(), "nothing exported: the load stopped before the characters", true},
  };
  for (const auto& c : cases) {
    if (c.noCharacters) fs::remove(folder_.DataPath("Players.txt"));
    const CliResult result = RunJson({"export", c.out});
    EXPECT_EQ(result.status, 1) << c.out;
    const std::string head = "{\n  \"folder\": \"" + c.out + "\",\n  \"files\": [],\n  \"messages\": [";
    EXPECT_EQ(result.out.substr(0, head.size()), head) << result.out;
    EXPECT_NE(result.out.find(c.reason), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("]\n}\n")) << result.out;  // the reason last
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadWholeFile(folder_.Root() / "a-file"), "keep");
  EXPECT_FALSE(fs::exists(Out()));
}

struct BadOut {
  const char* name;
  const char* out;     // under the test's folder unless absolute
  const char* reason;  // in the message
};

class ExportBadOutTest : public ExportCliTest, public ::testing::WithParamInterface<BadOut> {};

// Each a clear message and status 1, nothing left beside the target, a file in the way untouched.
TEST_P(ExportBadOutTest, says_why_and_exits_one) {
  WriteWorld();
  const BadOut& c = GetParam();
  std::ofstream(folder_.Root() / "a-file") << "keep";
  const fs::path out = fs::path(c.out).is_absolute() ? fs::path(c.out) : folder_.Root() / c.out;
  const CliResult result = Run({"export", out.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("tavrel-cli: export to " + out.string() + " failed: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadWholeFile(folder_.Root() / "a-file"), "keep");
  EXPECT_EQ(PartialFoldersBeside(folder_.Root() / "a-file"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExportBadOutTest,
    ::testing::Values(BadOut{"IsAFile", "a-file", "a-file is not a folder"},
                      BadOut{"UnderAFile", "a-file/tables", "cannot make the folder"},
                      BadOut{"UnderDevFull", "/dev/full/tables", "cannot make the folder /dev/full"},
                      BadOut{"ReadOnlyFileSystem", "/proc/tavrel-export", "cannot make a lock file beside"}),
    [](const ::testing::TestParamInfo<BadOut>& instance) { return std::string(instance.param.name); });

// A folder that cannot be written to (a person other than the superuser: permissions bind).
TEST_F(ExportCliTest, a_folder_without_write_permission_says_so) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes through permissions";
  WriteWorld();
  const fs::path locked = folder_.Root() / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const CliResult result = Run({"export", (locked / "tables").string()});
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("cannot make a lock file beside"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_empty(locked));
}

// A disk that fills while the files are written (a file size limit, as on a full disk the
// writes fail part way): status 1, the reason, and no folder that looks complete.
TEST_F(ExportCliTest, a_write_that_fails_part_way_leaves_nothing_that_looks_complete) {
  const fs::path out = folder_.Root() / "tables";
  const fs::path err = folder_.Root() / "err.txt";
  for (const char* flag : {"", "--json "}) {
    // The limit's signal ignored, so the write itself reports the failure.
    const std::string command = std::string("trap '' XFSZ; ulimit -f 8; '") + TAVREL_CLI_PATH + "' --dir '" +
                                TAVREL_SAMPLE_DIR + "' " + flag + "export '" + out.string() + "' >/dev/null 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << command;
    EXPECT_EQ(WEXITSTATUS(raw), 1) << command;
    EXPECT_NE(ReadWholeFile(err).find("failed: cannot write characters."), std::string::npos) << ReadWholeFile(err);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(PartialFoldersBeside(out), 0);
  }
}

}  // namespace
}  // namespace tavrel::test
