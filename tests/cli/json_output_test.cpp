// --json: one object holding what the action wrote, and every message box text.
#include <string>

#include "cli_test_support.h"

namespace tavrel::test {
namespace {

// basic_info and basic_info_fields hold the same seven rows in the same order, first as label and
// value pairs, then as objects. The blank row, the place heading and the place row do not come
// from a keyed field, so their objects have no key. Only the place row has raw, because the stored
// city_洛阳 is shown as 洛阳.
TEST_F(CliTest, json_character_holds_rows_drop_table_and_status) {
  WriteGameData();
  const CliResult result = RunJson({"character", "黄巾贼"});
  EXPECT_EQ(result.status, 0);
  // The whole text is compared, so key order, indentation and line breaks are fixed here as well
  // as the values.
  EXPECT_EQ(result.out,
            "{\n"
            "  \"basic_info\": [\n"
            "    [\"名称\", \"黄巾贼\"],\n"
            "    [\"等级\", \"5\"],\n"
            "    [\"血量HP\", \"120\"],\n"
            "    [\"掉落ID\", \"12\"],\n"
            "    [\" \", \" \"],\n"
            "    [\"出现地点:\", \" \"],\n"
            "    [\"3\", \"洛阳\"]\n"
            "  ],\n"
            "  \"basic_info_fields\": [\n"
            "    {\n"
            "      \"key\": \"code_gb2312\",\n"
            "      \"label\": \"名称\",\n"
            "      \"value\": \"黄巾贼\"\n"
            "    },\n"
            "    {\n"
            "      \"key\": \"level\",\n"
            "      \"label\": \"等级\",\n"
            "      \"value\": \"5\"\n"
            "    },\n"
            "    {\n"
            "      \"key\": \"hp\",\n"
            "      \"label\": \"血量HP\",\n"
            "      \"value\": \"120\"\n"
            "    },\n"
            "    {\n"
            "      \"key\": \"drop\",\n"
            "      \"label\": \"掉落ID\",\n"
            "      \"value\": \"12\"\n"
            "    },\n"
            "    {\n"
            "      \"label\": \" \",\n"
            "      \"value\": \" \"\n"
            "    },\n"
            "    {\n"
            "      \"label\": \"出现地点:\",\n"
            "      \"value\": \" \"\n"
            "    },\n"
            "    {\n"
            "      \"label\": \"3\",\n"
            "      \"value\": \"洛阳\",\n"
            "      \"raw\": \"city_洛阳\"\n"
            "    }\n"
            "  ],\n"
            "  \"drop_info\": [\n"
            "    [\"铁剑\", \"3000\"],\n"
            "    [\"药水\", \"500\"]\n"
            "  ],\n"
            "  \"status\": \"player = 黄巾贼, player_line = 1, drop = 12, dropitem_line = 1\",\n"
            "  \"messages\": []\n"
            "}\n");
  // The repeated table is reported on standard error alone: messages stays empty, the status stays
  // 0, and standard output is still one JSON object.
  EXPECT_EQ(result.err, "dropitem id(12) duplicate !!!\n");
}

TEST_F(CliTest, json_lists_use_their_keys) {
  WriteGameData();
  struct Case {
    // This only points at its strings. The brace initialisation of the local array below keeps
    // them alive as long as that array; a Case copied out of this scope could be left with
    // dangling args.
    std::initializer_list<std::string> args;
    std::string out;
  };
  // Ids and probabilities are strings here, -2 included. The bag gives the same row as drop 40
  // because that item's magic id is 40. A filter that finds nothing succeeds with an empty list,
  // while a name search that finds nothing exits 1. A hit on the written text leaves reading
  // empty.
  const Case cases[] = {
      {{"characters"}, "{\n  \"character_list\": [\"黄巾贼\", \"张角\", \"黄巾力士\"],\n  \"messages\": []\n}\n"},
      {{"drop-ids"}, "{\n  \"drop_id_list\": [\"-2\", \"12\", \"40\"],\n  \"messages\": []\n}\n"},
      {{"drop", "40"}, "{\n  \"drop_info\": [\n    [\"铁剑\", \"100\"]\n  ],\n  \"messages\": []\n}\n"},
      {{"find-character", "黄巾"},
       "{\n  \"drop_characters\": [\"黄巾贼\", \"黄巾力士\"],\n  \"matches\": [\n"
       "    {\n      \"name\": \"黄巾贼\",\n      \"match\": \"text\",\n      \"reading\": \"\"\n    },\n"
       "    {\n      \"name\": \"黄巾力士\",\n      \"match\": \"text\",\n      \"reading\": \"\"\n    }\n"
       "  ],\n  \"messages\": []\n}\n"},
      {{"filter", "6"}, "{\n  \"item_list\": [],\n  \"messages\": []\n}\n"},
      {{"bag", "黄巾福袋"}, "{\n  \"drop_info\": [\n    [\"铁剑\", \"100\"]\n  ],\n  \"messages\": []\n}\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunJson(c.args);
    EXPECT_EQ(result.status, 0) << *c.args.begin();
    EXPECT_EQ(result.out, c.out) << *c.args.begin();
  }
}

// The droppers come as 黄巾力士, 黄巾贼, the reverse of their order in the character list, so the test
// fixes that order too. Only type has raw, since 短兵 is the shown form of itemTypeSword.
TEST_F(CliTest, json_item_holds_detail_droppers_and_bags) {
  WriteGameData();
  const CliResult result = RunJson({"item", "铁剑"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "{\n"
            "  \"basic_info\": [\n"
            "    [\"名称\", \"铁剑\"],\n"
            "    [\"类型\", \"短兵\"]\n"
            "  ],\n"
            "  \"basic_info_fields\": [\n"
            "    {\n"
            "      \"key\": \"code_gb2312\",\n"
            "      \"label\": \"名称\",\n"
            "      \"value\": \"铁剑\"\n"
            "    },\n"
            "    {\n"
            "      \"key\": \"type\",\n"
            "      \"label\": \"类型\",\n"
            "      \"value\": \"短兵\",\n"
            "      \"raw\": \"itemTypeSword\"\n"
            "    }\n"
            "  ],\n"
            "  \"drop_characters\": [\"黄巾力士\", \"黄巾贼\"],\n"
            "  \"drop_bags\": [\"黄巾福袋\"],\n"
            "  \"messages\": []\n"
            "}\n");
}

// Every key of the command is there whatever happened: a script can always read it.
TEST_F(CliTest, json_message_box_keeps_every_key_of_the_command) {
  WriteGameData();
  const CliResult result = RunJson({"find-character", "曹操"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "{\n  \"drop_characters\": [],\n  \"matches\": [],\n  \"messages\": [\"未能搜索到相关的角色信息！\"]\n}\n");
  // Under --json a message box text goes into messages and not to standard error, which holds just
  // the reader's duplicate line.
  EXPECT_EQ(result.err, "dropitem id(12) duplicate !!!\n");
}

TEST_F(CliTest, json_not_found_keeps_the_keys_and_says_why_in_messages_and_on_standard_error) {
  WriteGameData();
  const CliResult result = RunJson({"drop", "7"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "{\n  \"drop_info\": [],\n  \"messages\": [\"no drop table has the id 7\"]\n}\n");
  // Unlike a message box text, this reason goes to both places: bare in messages, with the
  // program's name in front on standard error.
  EXPECT_EQ(result.err, "dropitem id(12) duplicate !!!\ntavrel-cli: no drop table has the id 7\n");

  const CliResult item = RunJson({"item", "无名"});
  EXPECT_EQ(item.status, 1);
  EXPECT_EQ(item.out,
            "{\n  \"basic_info\": [],\n  \"basic_info_fields\": [],\n  \"drop_characters\": [],\n  \"drop_bags\": [],\n"
            "  \"messages\": [\"no item is named 无名\"]\n}\n");

  // Text output prints no sections then, and the reason once.
  const CliResult text = Run({"drop", "7"});
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, "dropitem id(12) duplicate !!!\ntavrel-cli: no drop table has the id 7\n");
}

TEST_F(CliTest, json_load_messages_are_listed_in_order) {
  WriteGameData();
  // Without drop tables the bag lookup fails too, which puts a second message after the one from
  // the load.
  std::filesystem::remove(folder_.DataPath("DROPITEM.TXT"));
  const CliResult result = RunJson({"bag", "黄巾福袋"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "{\n"
            "  \"drop_info\": [],\n"
            "  \"messages\": [\n"
            "    \"解析文件失败！没有找到DropItem.txt\",\n"
            "    \"未能找到 黄巾福袋 的掉落（drop）信息！\"\n"
            "  ]\n"
            "}\n");
  // The file with the repeated table 12 is gone, so no duplicate line is printed.
  EXPECT_EQ(result.err, "");
}

TEST_F(CliTest, json_names_are_escaped) {
  // The first name holds a quote, a backslash and the byte 0x01, each of which needs an escape;
  // the slash in a/b does not. No drop table file is written, hence the load message in the
  // expected text.
  folder_.Write("Players.txt", "[character]\ncode = 甲\"乙\\丙\x01\n[character]\ncode = a/b\n");
  const CliResult result = RunJson({"characters"});
  EXPECT_EQ(result.out,
            "{\n  \"character_list\": [\"甲\\\"乙\\\\丙\\u0001\", \"a/b\"],\n"
            "  \"messages\": [\"解析文件失败！没有找到DropItem.txt\"]\n}\n");
}

}  // namespace
}  // namespace tavrel::test
