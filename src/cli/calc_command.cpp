#include "cli/calc_command.h"

#include <span>
#include <string_view>

#include "calculator/formulas.h"
#include "cli/exit_status.h"
#include "platform/text_codec.h"
#include "publish/json_writer.h"

namespace tavrel {

namespace {

// How one argument reaches the calculator: as a field's text, or as the choice of one of a list's
// entries, named by its index ("0", "1") or by the entry's text ("10", "15").
enum class ArgumentKind { FieldText, ListIndex, ListEntry };

struct Argument {
  const char* name;
  ArgumentKind kind;
  std::span<const char* const> entries = {};  // a list's entries (UTF-8)
};

// The arguments as the calculator reads them: the fields' texts (GBK, as a field holds what is
// typed into it) and the lists' chosen indexes, each in the order of the arguments.
struct Inputs {
  std::vector<std::string> fields;
  std::vector<int> choices;
};

// What a calculator gives: its result fields' numbers in order, or the message it shows instead.
struct Answer {
  std::vector<int64_t> values;
  const char* message = nullptr;
};

// A group of result fields under one JSON key: a number, or an array when `asArray`. Each field
// takes the next of the answer's values.
struct ResultGroup {
  const char* jsonKey;
  bool asArray;
  std::vector<const char*> labelsUtf8;
};

struct CalcCommand {
  const char* name;
  std::vector<Argument> arguments;
  Answer (*calculate)(const Inputs& inputs);
  std::vector<ResultGroup> results;
  const char* summary;  // its line in --help
  const char* example;  // the arguments of its example in --help
};

Answer Weapon(const Inputs& in) {
  const WeaponAnswer answer = CalcWeapon(in.fields[0], in.fields[1]);
  if (answer.message != nullptr) return {{}, answer.message};
  return {{answer.attack}};
}

Answer Armor(const Inputs& in) {
  const ArmorAnswer answer = CalcArmor(in.fields[0], in.fields[1]);
  if (answer.message != nullptr) return {{}, answer.message};
  return {{answer.defense, answer.hp}};
}

Answer Healing(const Inputs& in) {
  const HealingAnswer answer = CalcHealing(in.choices[0], in.fields[0], in.fields[1], in.fields[2], in.choices[1]);
  if (answer.message != nullptr) return {{}, answer.message};
  return {{std::begin(answer.values), std::end(answer.values)}};
}

std::vector<const char*> HealingLabels() {
  std::vector<const char*> labels;
  for (const HealingSpell& spell : kHealingSpells) labels.push_back(spell.nameUtf8);
  return labels;
}

const std::vector<CalcCommand>& Commands() {
  using K = ArgumentKind;
  static const std::vector<CalcCommand> commands{
      {"weapon",
       {{"LEVEL", K::FieldText}, {"ENH", K::FieldText}},
       Weapon,
       {{"attack_bonus", false, {"攻击加持+"}}},
       "weapon enhancement",
       "40 5"},
      {"armor",
       {{"LEVEL", K::FieldText}, {"ENH", K::FieldText}},
       Armor,
       {{"defense_bonus", false, {"防御+"}}, {"hp_bonus", false, {"HP+"}}},
       "armor enhancement",
       "40 5"},
      {"healing",
       {{"JOB", K::ListIndex, kJobGroupEntries},
        {"INT", K::FieldText},
        {"SPIRIT", K::FieldText},
        {"ATTACK", K::FieldText},
        {"PROF", K::ListEntry, kProficiencyEntries}},
       Healing,
       {{"healing", true, HealingLabels()}},
       "healing spell; JOB 0 or 1, PROF 10 or 15",
       "1 120 80 300 15"},
  };
  return commands;
}

// "calc healing JOB INT SPIRIT ATTACK PROF".
std::string UsageWords(const CalcCommand& command) {
  std::string words = std::string("calc ") + command.name;
  for (const Argument& argument : command.arguments) words += std::string(" ") + argument.name;
  return words;
}

void PrintUsage(std::ostream& err) {
  const char* lead = "usage: ";
  for (const CalcCommand& command : Commands()) {
    err << lead << "tavrel-cli " << UsageWords(command) << '\n';
    lead = "       ";
  }
  err << "  JOB: 0 (猛将,方士,卫士,机关士) or 1 (豪杰,军师); PROF: 10 or 15\n"
         "  Each other argument is the text of its field; \"\" leaves the field empty.\n";
}

// The index of the list entry `argument` names, or -1.
int ListIndexOf(const Argument& slot, std::string_view argument) {
  for (size_t i = 0; i < slot.entries.size(); ++i) {
    if (slot.kind == ArgumentKind::ListIndex && argument == std::to_string(i)) return static_cast<int>(i);
    if (slot.kind == ArgumentKind::ListEntry && tavrel::Utf8ToGbk(argument) == tavrel::GbkText(slot.entries[i])) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Adds one argument to `inputs`; false when a list has no such entry.
bool ReadArgument(const Argument& slot, const std::string& argument, Inputs& inputs, std::ostream& err) {
  if (slot.kind == ArgumentKind::FieldText) {
    inputs.fields.push_back(tavrel::Utf8ToGbk(argument));
    return true;
  }
  const int index = ListIndexOf(slot, argument);
  if (index < 0) {
    err << "tavrel-cli calc: " << slot.name << " cannot be '" << argument << "'\n";
    return false;
  }
  inputs.choices.push_back(index);
  return true;
}

// Every key is there; after a message the results are null.
void PrintJson(const CalcCommand& command, const Answer& answer, std::ostream& out) {
  JsonValue object = JsonValue::Object();
  size_t next = 0;
  auto result = [&] {
    const size_t index = next++;
    return answer.message == nullptr ? JsonValue::Integer(answer.values[index]) : JsonValue::Null();
  };
  for (const ResultGroup& group : command.results) {
    if (!group.asArray) {
      object.Set(group.jsonKey, result());
      continue;
    }
    JsonValue values = JsonValue::Array();
    for (size_t i = 0; i < group.labelsUtf8.size(); ++i) values.Append(result());
    object.Set(group.jsonKey, std::move(values));
  }
  JsonValue texts = JsonValue::Array();
  if (answer.message != nullptr) texts.Append(JsonValue::String(answer.message));
  object.Set("messages", std::move(texts));
  object.Write(out);
  out << '\n';
}

void PrintText(const CalcCommand& command, const Answer& answer, std::ostream& out) {
  size_t next = 0;
  for (const ResultGroup& group : command.results) {
    for (const char* label : group.labelsUtf8) out << label << '\t' << answer.values[next++] << '\n';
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
    return kExitUsage;
  }
  Inputs inputs;
  for (size_t i = 0; i < command->arguments.size(); ++i) {
    if (!ReadArgument(command->arguments[i], args[i + 1], inputs, err)) {
      PrintUsage(err);
      return kExitUsage;
    }
  }
  // The same calculation the calculator's buttons run.
  const Answer answer = command->calculate(inputs);
  if (json) {
    PrintJson(*command, answer, out);
  } else if (answer.message == nullptr) {
    PrintText(*command, answer, out);
  } else {
    err << answer.message << '\n';
  }
  return answer.message == nullptr ? kExitDone : kExitNotFound;
}

std::vector<UsageForm> CalcUsageForms() {
  std::vector<UsageForm> forms;
  for (const CalcCommand& command : Commands()) {
    forms.push_back(
        {UsageWords(command), {command.summary}, std::string("calc ") + command.name + ' ' + command.example, {}});
  }
  return forms;
}

std::vector<std::string> CalcFormulaNames() {
  std::vector<std::string> names;
  for (const CalcCommand& command : Commands()) names.push_back(command.name);
  return names;
}

}  // namespace tavrel
