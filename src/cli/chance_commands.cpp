/*
 * Answers three commands from one store of loaded game data, converting the name on the command
 * line from UTF-8 to GBK for the lookups. `chances` and `simulate` start from a character or bag
 * and share one run that takes a callable for the part that differs; `farm` starts from an item
 * and goes back to its sources. Each checks for a drop rule, then loads, then looks up, because
 * the lookups read the process's store that the load fills. Results go to `out` as text or one
 * JSON object, and messages go to `err`.
 */
#include "cli/chance_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/chance_output.h"
#include "cli/command_folder.h"
#include "cli/exit_status.h"
#include "cli/load_answer.h"
#include "platform/text_codec.h"
#include "store/current_store.h"
#include "store/text_helpers.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

constexpr uint64_t kDefaultUses = 1'000'000;
// A fixed default, so two runs without a seed hand the same one to the simulation.
constexpr uint64_t kDefaultSeed = 1;

// The load of the command's folder into the process's store; the messages the window would show
// (UTF-8). Nothing when --dir names no folder (said on `err`).
std::optional<std::vector<std::string>> Load(const CliOptions& options, std::ostream& err) {
  std::string error;
  const std::optional<std::filesystem::path> folder = CommandFolder(options, error);
  if (!folder) {
    err << "tavrel-cli: " << error << '\n';
    return std::nullopt;
  }
  std::vector<std::string> messages;
  // The load's messages are GBK. Converting them here lets the callers append their own UTF-8 text
  // to the same list and write it out as it stands.
  for (const std::string& message : LoadAndReportDuplicates(*folder, CurrentStore(), err).messages) {
    messages.push_back(GbkToUtf8(message));
  }
  return messages;
}

// The character (or with --bag the lucky bag) named by the argument, and its drop table; the
// reason when there is none.
std::optional<std::string> FindSubject(const StoreData& store, const CliOptions& options, ChanceSubject& subject) {
  // The UTF-8 form is kept for the reasons returned below, the GBK form for the lookups. `at`
  // throws when there is no argument.
  const std::string& utf8 = options.arguments.at(0);
  subject.name = Utf8ToGbk(utf8);
  subject.bag = options.bag;
  if (options.bag) {
    const ItemStruct* bag = FindFirstLuckyBag(store, subject.name);
    if (bag == nullptr) return "no lucky bag is named " + utf8;
    // Stored before the check, and the table lookup below reads it from `subject` for bags and
    // characters alike.
    subject.dropId = bag->dropId;
    if (bag->dropId <= 0) return "the lucky bag " + utf8 + " names no drop table";
  } else {
    const PlayerStruct* character = FindFirstCharacter(store, subject.name);
    if (character == nullptr) return "no character is named " + utf8;
    const std::optional<int32_t> id = CharacterDropId(*character);
    if (!id || *id <= 0) return "the character " + utf8 + " drops nothing (it has no drop field)";
    subject.dropId = *id;
  }
  // A positive id can still name no table. The subject then keeps that id, so the JSON shows it
  // beside an empty item list: with id 77 and no such table, `drop_id` is 77.
  if (FindDropTable(store, subject.dropId) == nullptr) {
    return "no drop table has the id " + std::to_string(subject.dropId) + " (" + utf8 + "'s)";
  }
  return std::nullopt;
}

void SayMessages(const std::vector<std::string>& messages, std::ostream& err) {
  for (const std::string& message : messages) err << message << '\n';
}

// The object for a subject without a usable drop table. An id of zero or less becomes null, and
// `nothing` is null rather than 0, since no chance was worked out.
JsonValue NotFoundJson(const ChanceSubject& subject, const DropRule& rule, const std::vector<std::string>& messages) {
  return JsonValue::Object()
      .Set("source", JsonValue::String(GbkToUtf8(subject.name)))
      .Set("kind", JsonValue::String(subject.bag ? "bag" : "character"))
      .Set("drop_id", subject.dropId > 0 ? JsonValue::Integer(subject.dropId) : JsonValue::Null())
      .Set("rule", JsonValue::String(DropRuleText(rule)))
      .Set("items", JsonValue::Array())
      .Set("nothing", JsonValue::Null())
      .Set("messages", JsonValue::StringArray(messages));
}

// The run both `chances` and `simulate` share: the load, the subject, then `answer`.
template <typename Answer>
int RunOnSubject(const char* command, const CliOptions& options, std::ostream& out, std::ostream& err, Answer answer) {
  // Comes before the load, so a missing rule costs no reading of files, and the later uses of
  // `*options.dropRule` are sure to have a value.
  if (!options.dropRule) return NoDropRule(command, err);
  std::optional<std::vector<std::string>> messages = Load(options, err);
  if (!messages) return kExitUsage;
  // Taken before anything is appended to the list: the exit status depends on the load's messages
  // alone. A note that `answer` adds later, such as cut simulation uses, leaves the status at
  // kExitDone.
  const bool loadSpoke = !messages->empty();
  const StoreData& store = CurrentStore();
  ChanceSubject subject;
  if (std::optional<std::string> missing = FindSubject(store, options, subject)) {
    // The load's messages are said before the reason joins the list. The reason then appears once
    // on `err`, with its prefix, and still reaches the JSON's messages.
    SayMessages(*messages, err);
    messages->push_back(*missing);
    err << "tavrel-cli: " << *missing << '\n';
    if (options.json) {
      NotFoundJson(subject, *options.dropRule, *messages).Write(out);
      out << '\n';
    }
    return kExitNotFound;
  }
  const DropChances chances(store, *options.dropRule);
  // `answer` gets the list by reference and has to write the result and say the messages itself;
  // nothing after this call prints them.
  answer(chances, subject, *messages);
  return loadSpoke ? kExitNotFound : kExitDone;
}

}  // namespace

// Returns the usage status so that a caller can print and leave in one statement.
int NoDropRule(const char* command, std::ostream& err) {
  err << "tavrel-cli: " << command
      << " needs a drop rule: the data says nothing about the scale of its numbers, so say how the server reads "
         "them with --drop-rule RULE; "
      << kDropRuleForms << '\n';
  return kExitUsage;
}

int RunChancesCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  return RunOnSubject(
      "chances", options, out, err,
      [&](const DropChances& chances, const ChanceSubject& subject, std::vector<std::string>& messages) {
        const TableChances answer = chances.ForTable(subject.dropId);
        // Appended after the load's messages, so the JSON and `err` both give the load's first.
        for (const std::string& message : answer.messages) messages.push_back(message);
        if (options.json) {
          ChancesJson(subject, chances.Rule(), answer, messages).Write(out);
          out << '\n';
        } else {
          WriteChancesText(out, answer);
        }
        SayMessages(messages, err);
      });
}

int RunSimulateCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  // Resolved once, outside the callable, so the seed printed in the JSON is the one the simulation
  // ran with, also when it is the default.
  const uint64_t seed = options.seed.value_or(kDefaultSeed);
  return RunOnSubject(
      "simulate", options, out, err,
      [&](const DropChances& chances, const ChanceSubject& subject, std::vector<std::string>& messages) {
        const Simulation simulation = SimulateUses(chances, subject.dropId, options.uses.value_or(kDefaultUses), seed);
        // Cut uses are reported as a message and also as a number in the JSON; they do not change
        // the exit status.
        if (simulation.cut > 0) {
          messages.push_back(std::to_string(simulation.cut) + " use(s) stopped after " +
                             std::to_string(Simulation::kMaxOpenings) + " openings of bags");
        }
        if (options.json) {
          SimulationJson(subject, chances.Rule(), seed, simulation, messages).Write(out);
          out << '\n';
        } else {
          WriteSimulationText(out, simulation);
        }
        SayMessages(messages, err);
      });
}

// Keeps its own flow instead of the shared run, because its argument is an item and its answer is
// a list of sources, each with the places of its character.
int RunFarmCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.dropRule) return NoDropRule("farm", err);
  std::optional<std::vector<std::string>> messages = Load(options, err);
  if (!messages) return kExitUsage;
  const bool loadSpoke = !messages->empty();
  const StoreData& store = CurrentStore();
  const std::string name = Utf8ToGbk(options.arguments.at(0));
  // Either match is enough: an item the store knows, or a name that the drop tables' index holds
  // under its ASCII-lowercased key. A name that is found but has no source still counts as
  // answered.
  const bool found = FindItemAsDropped(store, name) != nullptr || store.itemDropIds.contains(LowerAsciiGbk(name));
  FarmAnswer farm;
  std::vector<std::vector<PlaceRow>> places;
  if (found) {
    farm = DropChances(store, *options.dropRule).Farm(name);
    for (const std::string& message : farm.messages) messages->push_back(message);
    places.reserve(farm.sources.size());
    for (const FarmSource& source : farm.sources) {
      // One entry is pushed for each source, empty for a bag or an unmatched character, so
      // `places[i]` belongs to `farm.sources[i]`. Skipping the bag in {character, bag, character}
      // would give the second character's places to the bag.
      const PlayerStruct* character = source.bag ? nullptr : FindFirstCharacter(store, source.source);
      places.push_back(character != nullptr ? CharacterPlaces(store, *character) : std::vector<PlaceRow>{});
    }
  }
  SayMessages(*messages, err);
  if (!found) {
    messages->push_back("no item and no drop table has the name " + options.arguments[0]);
    err << "tavrel-cli: " << messages->back() << '\n';
  }
  // With --json an object is written even for an unknown name, with the empty `farm` and the
  // reason among its messages. The text form writes nothing to `out` in that case.
  if (options.json) {
    FarmJson(name, *options.dropRule, farm, places, *messages).Write(out);
    out << '\n';
  } else if (found) {
    WriteFarmText(out, name, *options.dropRule, farm, places);
  }
  // A complete answer still ends with kExitNotFound when the load showed a message; messages from
  // the farm calculation do not count.
  return found && !loadSpoke ? kExitDone : kExitNotFound;
}

}  // namespace tavrel
