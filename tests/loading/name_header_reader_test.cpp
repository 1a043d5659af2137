/*
 * Writes small C headers into the test's folder and compares the tables that the office, role and
 * city readers fill from their #define lines. A symbol counts from the reader's own prefix onward
 * and needs a tab between it and its number. The headers are written in UTF-8 with traditional
 * characters, while the tables hold simplified ones in GBK. What a repeated definition overwrites
 * follows from the key: offices are keyed by the number's text, cities by its value and roles by
 * the symbol.
 */
#include <string>

#include "loading/readers.h"
#include "reader_test.h"
#include "support/file_readers.h"

using namespace tavrel;

namespace {

using NameHeaderReaderTest = ReaderTest;

TEST_F(NameHeaderReaderTest, officer_line_shapes) {
  struct Case {
    const char* line;
    const char* number;  // null: the line defines nothing
    const char* symbol;
  } cases[] = {
      {"#define off_將軍\t3", "3", "off_将军"},
      {"#define off_將軍\t\t3", "3", "off_将军"},
      {"  #define   off_將軍\t03\t// comment", "03", "off_将军"},
      {"#define off_將軍\t3 ; note", "3", "off_将军"},
      {"#define off_將軍\t3#note", "3", "off_将军"},
      {"#define off_將軍\t3\textra\t9", "3", "off_将军"},
      {"#define off_將軍\t0x10", "0x10", "off_将军"},
      {"#define off_將軍\tabc", "abc", "off_将军"},
      {"#define OFFICE_MAX xoff_將軍\t5", "5", "off_将军"},  // the symbol starts at the prefix
      {"#define off_將軍 3", nullptr, nullptr},              // a blank does not separate
      {"#define off_將軍\t", nullptr, nullptr},
      {"#define OFFICER_H", nullptr, nullptr},
      {"#ifndef off_將軍\t3", nullptr, nullptr},
      {"// #define off_將軍\t3", nullptr, nullptr},
      {"#DEFINE off_將軍\t3", nullptr, nullptr},
      {"#define Off_將軍\t3", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    CurrentStore().Clear();
    // Every row ends in CR LF, so the plain rows also show that the carriage return does not stay
    // on the number: the key is "3", not "3\r".
    folder_.Write("officer.h", std::string(c.line) + "\r\n");
    // True means that the file was read, not that it defined something: the rows with a null
    // number expect true and an empty table.
    ASSERT_TRUE(ReadOfficerHeader(folder_.Root()));
    if (c.number == nullptr) {
      EXPECT_TRUE(g_officeNames.empty()) << c.line;
      // The symbol is null in these rows too, so the row must end before Gbk gets it.
      continue;
    }
    EXPECT_EQ(g_officeNames, (std::map<std::string, std::string>{{c.number, Gbk(c.symbol)}})) << c.line;
  }
}

TEST_F(NameHeaderReaderTest, later_office_definition_replaces_the_earlier) {
  // The first two lines share the key "3", so only the second symbol is left under it.
  folder_.Write("officer.h", "#define off_甲\t3\n#define off_乙\t3\n#define off_丙\t4\n");
  ASSERT_TRUE(ReadOfficerHeader(folder_.Root()));
  EXPECT_EQ(g_officeNames, (std::map<std::string, std::string>{{"3", Gbk("off_乙")}, {"4", Gbk("off_丙")}}));
}

TEST_F(NameHeaderReaderTest, role_numbers_are_read_as_decimals_per_symbol) {
  folder_.Write("Players.h",
                "#ifndef PLAYERS_H\n#define PLAYERS_H\n"
                "#define role_關羽\t10\n"
                "#define role_張飛\t11\n"
                "#define role_張飛\t12\n"
                "#define role_劉備\t12\n"
                "#define role_無\t0\n"
                "#define role_負\t-4\n"
                "#define role_錯\tx\n"
                "#endif\n");
  // The symbol is the key here: the second 張飛 line turns 11 into 12, and 劉備 keeps its own entry
  // with the same 12. The text "x" reads as 0, so its entry looks just like a real 0. The include
  // guard's define has no role prefix and adds nothing.
  ASSERT_TRUE(ReadRoleHeader(folder_.Root()));
  EXPECT_EQ(g_roleIds, (std::unordered_map<std::string, int32_t>{
                           {Gbk("role_关羽"), 10},
                           {Gbk("role_张飞"), 12},
                           {Gbk("role_刘备"), 12},
                           {Gbk("role_无"), 0},
                           {Gbk("role_负"), -4},
                           {Gbk("role_错"), 0},
                       }));
}

TEST_F(NameHeaderReaderTest, later_city_definition_replaces_the_earlier) {
  folder_.Write("stage.h", "#define city_許昌\t5\n#define city_洛陽\t5\n#define city_長安\t6 // west\n");
  ASSERT_TRUE(ReadStageHeader(folder_.Root()));
  EXPECT_EQ(g_cityNames, (std::unordered_map<int32_t, std::string>{{5, Gbk("city_洛阳")}, {6, Gbk("city_长安")}}));
}

TEST_F(NameHeaderReaderTest, each_reader_uses_only_its_own_prefix) {
  const char* text = "#define off_甲\t1\n#define role_乙\t2\n#define city_丙\t3\n";
  // All three files hold the same three lines, so an entry taken under a foreign prefix would show
  // up as an extra one in the comparisons below.
  folder_.Write("officer.h", text);
  folder_.Write("Players.h", text);
  folder_.Write("stage.h", text);
  ASSERT_TRUE(ReadOfficerHeader(folder_.Root()));
  ASSERT_TRUE(ReadRoleHeader(folder_.Root()));
  ASSERT_TRUE(ReadStageHeader(folder_.Root()));
  EXPECT_EQ(g_officeNames, (std::map<std::string, std::string>{{"1", Gbk("off_甲")}}));
  EXPECT_EQ(g_roleIds, (std::unordered_map<std::string, int32_t>{{Gbk("role_乙"), 2}}));
  EXPECT_EQ(g_cityNames, (std::unordered_map<int32_t, std::string>{{3, Gbk("city_丙")}}));
}

TEST_F(NameHeaderReaderTest, missing_files_return_false) {
  EXPECT_FALSE(ReadOfficerHeader(folder_.Root()));
  EXPECT_FALSE(ReadRoleHeader(folder_.Root()));
  EXPECT_FALSE(ReadStageHeader(folder_.Root()));
}

TEST_F(NameHeaderReaderTest, lookup_office_name_returns_the_symbol_or_the_text_itself) {
  g_officeNames["3"] = "off_x";
  EXPECT_EQ(LookupOfficeName(g_officeNames, "3"), "off_x");
  // Office keys are compared as text, so "03" does not find "3" and comes back unchanged.
  EXPECT_EQ(LookupOfficeName(g_officeNames, "03"), "03");
  EXPECT_EQ(LookupOfficeName(g_officeNames, ""), "");
  // The two failed lookups must not have added entries, as operator[] on the map would.
  EXPECT_EQ(g_officeNames.size(), 1u);
}

}  // namespace
