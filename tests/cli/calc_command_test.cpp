// `tavrel-cli calc ...` in-process: the calculators' results and messages, text and JSON.
#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace tavrel;

namespace {

// The status starts at -1, a value that none of these tests expects, so a run that never set it
// cannot pass for a real exit status.
struct CalcRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Calls the calculator command below the level of option parsing, which is why JSON is chosen by a
// parameter and not by a "--json" word in the arguments. Each call has its own streams, so one
// run's output never shows up in another's.
CalcRun RunCalc(const std::vector<std::string>& args, bool json = false) {
  std::ostringstream out;
  std::ostringstream err;
  CalcRun run;
  run.status = RunCalcCommand(args, json, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

struct TextCase {
  std::vector<std::string> args;
  std::string out;
};

// Each case is a full argument list with the exact text expected, tabs and line ends included.
class CalcText : public testing::TestWithParam<TextCase> {};

TEST_P(CalcText, good_input_prints_result_fields) {
  const CalcRun run = RunCalc(GetParam().args);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
}

// The largest level with 20 gives 6206227759, which is more than 32 bits can hold, so the result
// needs a wider type than the level. In the healing rows each skill keeps its own line and order.
// Compare the first and the last: 100, 50 and 10 in place of three blanks add 240 to every line
// (111 to 351, 222 to 462, 252 to 492, 282 to 522).
INSTANTIATE_TEST_SUITE_P(
    Commands, CalcText,
    testing::Values(
        TextCase{{"weapon", "100", "10"}, "攻击加持+\t59\n"},
        TextCase{{"weapon", "2147483647", "20"}, "攻击加持+\t6206227759\n"},
        TextCase{{"weapon", "2147483647", "12"}, "攻击加持+\t1739461766\n"},
        TextCase{{"armor", "100", "16"}, "防御+\t24\nHP+\t250\n"}, TextCase{{"armor", "1", "0"}, "防御+\t0\nHP+\t0\n"},
        TextCase{{"healing", "0", "100", "50", "10", "10"}, "命疗术\t351\n强命疗术\t462\n命疗结界\t492\n唯心术\t522\n"},
        TextCase{{"healing", "1", "37", "23", "5", "15"}, "命疗术\t362\n强命疗术\t556\n命疗结界\t609\n唯心术\t661\n"},
        // A blank argument is a field holding a blank: not empty, read as 0.
        TextCase{{"healing", "0", " ", " ", " ", "10"}, "命疗术\t111\n强命疗术\t222\n命疗结界\t252\n唯心术\t282\n"}));

// The message is held without its line end, which the test adds.
struct MessageCase {
  std::vector<std::string> args;
  std::string message;
};

class CalcMessage : public testing::TestWithParam<MessageCase> {};

// Status 1 is a value the calculator refuses, as opposed to 2 for a command line it cannot use.
// Standard output must stay empty, so a caller never reads half a result.
TEST_P(CalcMessage, bad_field_prints_the_message_on_stderr_with_status_1) {
  const CalcRun run = RunCalc(GetParam().args);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().message + "\n");
}

// The first bad field decides: with both weapon fields empty only the level's message appears.
// Limits are tried one step outside: 21 is refused here where 20 works above, and 2147483648 where
// 2147483647 works.
INSTANTIATE_TEST_SUITE_P(
    Commands, CalcMessage,
    testing::Values(MessageCase{{"weapon", "", ""}, "等级参数异常！(参数为空)"},
                    MessageCase{{"weapon", "abc", "5"}, "等级参数异常！(参数为负或者0)"},
                    // A full-width digit is no digit: the level reads as 0.
                    MessageCase{{"weapon", "１２", "5"}, "等级参数异常！(参数为负或者0)"},
                    MessageCase{{"armor", "10", ""}, "加持参数异常！(参数为空)"},
                    MessageCase{{"armor", "10", "21"}, "加持参数异常！(参数为负或者大于20)"},
                    MessageCase{{"healing", "1", "100", "", "10", "15"}, "等级参数异常！(参数为空)"},
                    // A number a field cannot hold gets that field's message,
                    // in every calculator.
                    MessageCase{{"weapon", "99999999999999999999", "12"}, "等级参数异常！(参数大于2147483647)"},
                    MessageCase{{"armor", "2147483648", "5"}, "等级参数异常！(参数大于2147483647)"},
                    MessageCase{{"healing", "1", "9999999999", "1", "1", "10"}, "智力参数异常！(参数超出范围)"},
                    MessageCase{{"healing", "1", "1", "-9999999999", "1", "10"}, "精神参数异常！(参数超出范围)"},
                    MessageCase{{"healing", "0", "1", "1", "2147483648", "15"}, "攻击加持参数异常！(参数超出范围)"}));

// Whole documents are compared, so key order, indentation and the empty "messages" list are part
// of what callers may rely on. The four healing values form one array, in the order of the text
// lines.
TEST(CalcJson, results_are_numbers_under_their_keys_only) {
  EXPECT_EQ(RunCalc({"weapon", "100", "10"}, true).out, "{\n  \"attack_bonus\": 59,\n  \"messages\": []\n}\n");
  EXPECT_EQ(RunCalc({"armor", "55", "16"}, true).out,
            "{\n  \"defense_bonus\": 24,\n  \"hp_bonus\": 175,\n  \"messages\": []\n}\n");
  const CalcRun healing = RunCalc({"healing", "1", "100", "50", "10", "15"}, true);
  EXPECT_EQ(healing.status, 0);
  EXPECT_EQ(healing.out, "{\n  \"healing\": [614, 808, 861, 913],\n  \"messages\": []\n}\n");
  EXPECT_EQ(healing.err, "");
}

// After a message the result fields are empty: every key is there, as null.
TEST(CalcJson, message_is_listed_with_every_result_key_null_and_status_1) {
  // In JSON mode the message moves into the document and standard error stays empty; only the
  // status still tells failure from success.
  const CalcRun run = RunCalc({"armor", "0", "5"}, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "{\n  \"defense_bonus\": null,\n  \"hp_bonus\": null,\n"
            "  \"messages\": [\"等级参数异常！(参数为负或者0)\"]\n}\n");
  EXPECT_EQ(run.err, "");
  // The array keeps its four places when there is no result, so a reader can index it without
  // checking its length first.
  const CalcRun healing = RunCalc({"healing", "1", "", "50", "10", "15"}, true);
  EXPECT_EQ(healing.out,
            "{\n  \"healing\": [null, null, null, null],\n  \"messages\": [\"等级参数异常！(参数为空)\"]\n}\n");
}

// The job group and the proficiency are choices, not numbers: "01" is refused although it equals
// 1, and an empty choice is a usage error with status 2, where an empty number field gets a
// message and status 1.
TEST(CalcUsage, bad_command_or_choice_is_a_usage_error_with_status_2) {
  const std::vector<std::vector<std::string>> bad{
      {},
      {"shield", "1", "1"},
      {"weapon", "100"},
      {"weapon", "100", "10", "1"},
      {"armor"},
      {"healing", "2", "1", "1", "1", "10"},  // job group 0 or 1 only
      {"healing", "01", "1", "1", "1", "10"},
      {"healing", "", "1", "1", "1", "10"},
      {"healing", "0", "1", "1", "1", "12"},  // proficiency 10 or 15 only
      {"healing", "0", "1", "1", "1", ""},
      {"healing", "0", "1", "1", "1"},
  };
  for (const auto& args : bad) {
    // Usage errors are plain text on standard error in both modes, so JSON readers must look at
    // the status before they parse standard output.
    for (bool json : {false, true}) {
      const CalcRun run = RunCalc(args, json);
      EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
  }
}

}  // namespace
