// The calculator dialog's input fields: each line of the input is one field's text (weapon level
// and enhancement, armor level and enhancement, then the healing fields), the job and proficiency
// lists choose by a line's first byte; every button is pressed. A result field holds nothing or a
// plain decimal number.
#include <cstdlib>
#include <string>
#include <vector>

#include "calculator/equipment_up_calc_dlg.h"
#include "resources/resource_ids.h"

using namespace tavrel;

namespace {

using Dlg = EquipmentUpCalcDlg;

bool IsPlainNumber(const std::string& text) {
  size_t start = text.starts_with('-') ? 1 : 0;
  if (text.size() == start) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

void Choose(Dlg& dialog, int listId, const std::string& line) {
  auto& list = static_cast<CComboBox&>(*dialog.ControlObject(listId));
  if (list.GetCount() > 0 && !line.empty()) list.SetCurSel(static_cast<unsigned char>(line[0]) % list.GetCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size && lines.size() <= 9; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(data[i]);
    }
  }
  lines.resize(9);
  Dlg dialog;
  dialog.CreateHeadless();
  const int fields[] = {IDC_WEAPON_LEVEL,      IDC_WEAPON_ENHANCE, IDC_ARMOR_LEVEL, IDC_ARMOR_ENHANCE, IDC_HEAL_JOB,
                        IDC_HEAL_INTELLIGENCE, IDC_HEAL_SPIRIT,    IDC_HEAL_ATTACK, IDC_HEAL_SKILL};
  for (size_t i = 0; i < 9; ++i) {
    if (fields[i] == IDC_HEAL_JOB || fields[i] == IDC_HEAL_SKILL) {
      Choose(dialog, fields[i], lines[i]);
    } else {
      dialog.ControlObject(fields[i])->SetWindowText(lines[i]);
    }
  }
  for (int button : {+IDC_WEAPON_CALC, +IDC_ARMOR_CALC, +IDC_HEALING_CALC}) {
    dialog.Dispatch(MessageKind::ControlNotification, button, Notification::Clicked);
  }
  const int results[] = {IDC_WEAPON_ATTACK,        IDC_ARMOR_DEFENSE,         IDC_ARMOR_HP,
                         IDC_HEAL_FIRST_RESULT,    IDC_HEAL_FIRST_RESULT + 1, IDC_HEAL_FIRST_RESULT + 2,
                         IDC_HEAL_FIRST_RESULT + 3};
  for (int result : results) {
    const std::string text = dialog.ControlObject(result)->WindowText();
    if (!text.empty() && !IsPlainNumber(text)) std::abort();
  }
  return 0;
}
