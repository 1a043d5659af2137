// The CSV fields and lines a spreadsheet reads back as written.
#include "publish/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tavrel {
namespace {

struct FieldCase {
  const char* text;
  const char* written;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, is_quoted_only_when_it_must_be) { EXPECT_EQ(CsvField(GetParam().text), GetParam().written); }

// A comma, a quote, CR or LF forces quoting; blanks, semicolons and apostrophes do not. Inside the
// outer pair each quote is doubled, so a field that is one lone quote is written as four.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(FieldCase{"", ""}, FieldCase{"山贼", "山贼"},
                                           FieldCase{"has blank ", "has blank "},
                                           FieldCase{"火防 + 10%,砍防 + 5%", "\"火防 + 10%,砍防 + 5%\""},
                                           FieldCase{"\"铁\"甲", "\"\"\"铁\"\"甲\""}, FieldCase{"a\"b", "\"a\"\"b\""},
                                           FieldCase{"\"", "\"\"\"\""}, FieldCase{"first\nsecond", "\"first\nsecond\""},
                                           FieldCase{"cr\ronly", "\"cr\ronly\""},
                                           FieldCase{"line\r\nend", "\"line\r\nend\""},
                                           FieldCase{"semi;colon'tick", "semi;colon'tick"}));

TEST(CsvRow, separates_by_commas_and_ends_with_cr_lf) {
  std::ostringstream out;
  WriteCsvRow(out, {"a", "", "b,c", "d\"e"});
  // A row of no fields and a row of one empty field both write a bare CR LF, so the expected text
  // ends in three line ends: one closing the first row, then one for each of these.
  WriteCsvRow(out, {});
  WriteCsvRow(out, {""});
  EXPECT_EQ(out.str(), "a,,\"b,c\",\"d\"\"e\"\r\n\r\n\r\n");
}

}  // namespace
}  // namespace tavrel
