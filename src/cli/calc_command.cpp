#include "cli/calc_command.h"

#include <charconv>
#include <string_view>

#include "calculator/equipment_up_calc_dlg.h"
#include "calculator/formulas.h"
#include "cli/json_writer.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace {

using Dlg = EquipmentUpCalcDlg;

// How one argument reaches the dialog: as a field's text, as a list's index ("0", "1"), or as
// the text of a list's entry ("10", "15").
enum class ArgumentKind { FieldText, ListIndex, ListEntry };

struct Argument {
  const char* name;
  ArgumentKind kind;
  int controlId;
};

struct ResultField {
  const char* labelUtf8;
  int controlId;
};

// A group of result fields under one JSON key: a number, or an array when `asArray`.
struct ResultGroup {
  const char* jsonKey;
  bool asArray;
  std::vector<ResultField> fields;
};

struct CalcCommand {
  const char* name;
  std::vector<Argument> arguments;
  int button;
  std::vector<ResultGroup> results;
};

std::vector<ResultField> HealingResultFields() {
  std::vector<ResultField> fields;
  for (int i = 0; i < kHealingSpellCount; ++i)
    fields.push_back({kHealingSpells[i].nameUtf8, IDC_HEAL_FIRST_RESULT + i});
  return fields;
}

const std::vector<CalcCommand>& Commands() {
  using K = ArgumentKind;
  static const std::vector<CalcCommand> commands{
      {"weapon",
       {{"LEVEL", K::FieldText, IDC_WEAPON_LEVEL}, {"ENH", K::FieldText, IDC_WEAPON_ENHANCE}},
       IDC_WEAPON_CALC,
       {{"attack_bonus", false, {{"攻击加持+", IDC_WEAPON_ATTACK}}}}},
      {"armor",
       {{"LEVEL", K::FieldText, IDC_ARMOR_LEVEL}, {"ENH", K::FieldText, IDC_ARMOR_ENHANCE}},
       IDC_ARMOR_CALC,
       {{"defense_bonus", false, {{"防御+", IDC_ARMOR_DEFENSE}}}, {"hp_bonus", false, {{"HP+", IDC_ARMOR_HP}}}}},
      {"healing",
       {{"JOB", K::ListIndex, IDC_HEAL_JOB},
        {"INT", K::FieldText, IDC_HEAL_INTELLIGENCE},
        {"SPIRIT", K::FieldText, IDC_HEAL_SPIRIT},
        {"ATTACK", K::FieldText, IDC_HEAL_ATTACK},
        {"PROF", K::ListEntry, IDC_HEAL_SKILL}},
       IDC_HEALING_CALC,
       {{"healing", true, HealingResultFields()}}},
  };
  return commands;
}

void PrintUsage(std::ostream& err) {
  err << "usage: tavrel-cli calc weapon LEVEL ENH\n"
         "       tavrel-cli calc armor LEVEL ENH\n"
         "       tavrel-cli calc healing JOB INT SPIRIT ATTACK PROF\n"
         "  JOB: 0 (猛将,方士,卫士,机关士) or 1 (豪杰,军师); PROF: 10 or 15\n"
         "  Each other argument is the text of its field; \"\" leaves the field empty.\n";
}

// The index of the list entry `argument` names, or -1.
int ListIndexOf(const CComboBox& list, const Argument& slot, std::string_view argument) {
  for (int i = 0; i < list.GetCount(); ++i) {
    if (slot.kind == ArgumentKind::ListIndex && argument == std::to_string(i)) return i;
    if (slot.kind == ArgumentKind::ListEntry && tavrel::Utf8ToGbk(argument) == list.GetLBText(i)) return i;
  }
  return -1;
}

// Puts one argument into its control; false when a list has no such entry.
bool ApplyArgument(Dlg& dialog, const Argument& slot, const std::string& argument, std::ostream& err) {
  CWnd* control = dialog.ControlObject(slot.controlId);
  if (slot.kind == ArgumentKind::FieldText) {
    control->SetWindowText(tavrel::Utf8ToGbk(argument));
    return true;
  }
  auto& list = static_cast<CComboBox&>(*control);
  const int index = ListIndexOf(list, slot, argument);
  if (index < 0) {
    err << "tavrel-cli calc: " << slot.name << " cannot be '" << argument << "'\n";
    return false;
  }
  list.SetCurSel(index);
  return true;
}

void PrintJson(const CalcCommand& command, Dlg& dialog, bool wroteResults, const std::vector<std::string>& messages,
               std::ostream& out) {
  JsonValue object = JsonValue::Object();
  // Result fields hold the calculator's plain decimal numbers once it has computed; after a
  // message they are empty, and every key is still there, as null.
  auto result = [&](const ResultField& field) {
    const std::string text = dialog.ControlObject(field.controlId)->WindowText();
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!wroteResults || text.empty() || error != std::errc() || end != text.data() + text.size()) {
      return JsonValue::Null();
    }
    return JsonValue::Integer(number);
  };
  for (const ResultGroup& group : command.results) {
    if (!group.asArray) {
      object.Set(group.jsonKey, result(group.fields.front()));
      continue;
    }
    JsonValue values = JsonValue::Array();
    for (const ResultField& field : group.fields) values.Append(result(field));
    object.Set(group.jsonKey, std::move(values));
  }
  JsonValue texts = JsonValue::Array();
  for (const std::string& message : messages) texts.Append(JsonValue::String(message));
  object.Set("messages", std::move(texts));
  object.Write(out);
  out << '\n';
}

void PrintText(const CalcCommand& command, Dlg& dialog, std::ostream& out) {
  for (const ResultGroup& group : command.results) {
    for (const ResultField& field : group.fields) {
      out << field.labelUtf8 << '\t' << tavrel::GbkToUtf8(dialog.ControlObject(field.controlId)->WindowText()) << '\n';
    }
  }
}

const CalcCommand* FindCommand(const std::vector<std::string>& args) {
  if (args.empty()) return nullptr;
  for (const CalcCommand& command : Commands()) {
    if (args[0] == command.name && args.size() == command.arguments.size() + 1) return &command;
  }
  return nullptr;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, bool json, std::ostream& out, std::ostream& err) {
  const CalcCommand* command = FindCommand(args);
  if (command == nullptr) {
    PrintUsage(err);
    return 2;
  }
  // The same dialog the window opens, created without a window; its button handler does the work.
  Dlg dialog;
  dialog.CreateHeadless();
  for (size_t i = 0; i < command->arguments.size(); ++i) {
    if (!ApplyArgument(dialog, command->arguments[i], args[i + 1], err)) {
      PrintUsage(err);
      return 2;
    }
  }
  const size_t shownBefore = RecordedMessages().size();
  dialog.Dispatch(MessageKind::ControlNotification, command->button, Notification::Clicked);
  std::vector<std::string> messages;
  for (size_t i = shownBefore; i < RecordedMessages().size(); ++i) {
    messages.push_back(tavrel::GbkToUtf8(RecordedMessages()[i]));
  }
  if (json) {
    PrintJson(*command, dialog, messages.empty(), messages, out);
  } else if (messages.empty()) {
    PrintText(*command, dialog, out);
  } else {
    for (const std::string& message : messages) err << message << '\n';
  }
  return messages.empty() ? 0 : 1;
}
