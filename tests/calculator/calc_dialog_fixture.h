#pragma once
// A calculator dialog created without a window, as each run of the dialog creates it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/equipment_up_calc_dlg.h"
#include "support/fixture.h"
#include "support/message_recorder.h"

using namespace tavrel;

namespace tavrel::test {

class CalcDialogTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dialog.CreateHeadless()); }

  void Click(int button) {
    ASSERT_TRUE(dialog.Dispatch(MessageKind::ControlNotification, button, Notification::Clicked));
  }

  // The messages shown so far, in UTF-8.
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const std::string& gbk : RecordedMessages()) texts.push_back(Utf8(gbk));
    return texts;
  }

  std::vector<std::string> HealingResults() const {
    std::vector<std::string> results;
    for (const CEdit& field : dialog.m_healResults) results.push_back(field.WindowText());
    return results;
  }

  MessageRecorder messages;
  EquipmentUpCalcDlg dialog;
};

}  // namespace tavrel::test
