/*
 * Turns computed chances, farm sources and simulation counts into JSON objects or lines of text.
 * Names arrive in GBK and are converted to UTF-8 as they are written, while the `messages` lists
 * are passed on unchanged and so must already be UTF-8. The JSON builders return a value for the
 * caller to write, whereas the text writers print straight to the stream and leave messages to the
 * caller. Values that may be absent become null, so an object keeps the same keys whatever the
 * answer.
 */
#include "cli/chance_output.h"

#include "platform/text_codec.h"
#include "views/chance_lines.h"
#include "views/chance_text.h"

namespace tavrel {

namespace {

JsonValue OptionalNumber(const std::optional<double>& value) {
  return value ? JsonValue::Number(*value) : JsonValue::Null();
}

// The cast is there because the count is unsigned and is handed to the JSON integer as a signed
// `long long`.
JsonValue OptionalCount(const std::optional<uint64_t>& value) {
  return value ? JsonValue::Integer(static_cast<long long>(*value)) : JsonValue::Null();
}

// Keeps the order of the texts; an empty list gives an empty array, not null.
JsonValue GbkStrings(const std::vector<std::string>& texts) {
  std::vector<std::string> utf8;
  utf8.reserve(texts.size());
  for (const std::string& text : texts) utf8.push_back(GbkToUtf8(text));
  return JsonValue::StringArray(utf8);
}

// The leading keys that the chances and simulation objects share; the callers add their own after
// them. The id is written as it is, since a subject gets this far only with a positive id that has
// a table.
JsonValue SubjectJson(const ChanceSubject& subject, const DropRule& rule) {
  return JsonValue::Object()
      .Set("source", JsonValue::String(GbkToUtf8(subject.name)))
      .Set("kind", JsonValue::String(subject.bag ? "bag" : "character"))
      .Set("drop_id", JsonValue::Integer(subject.dropId))
      .Set("rule", JsonValue::String(DropRuleText(rule)));
}

// Joins the places as "map name" pairs: maps 3 and 7 named A and B give "3 A, 7 B", and no places
// give an empty string. The result stays in GBK, because the finished line that contains it is
// converted as a whole.
std::string PlacesText(const std::vector<PlaceRow>& places) {
  std::string text;
  for (const PlaceRow& place : places) {
    if (!text.empty()) text += ", ";
    text += std::to_string(place.map) + " " + place.name;
  }
  return text;
}

}  // namespace

JsonValue KillsJson(double chance) {
  JsonValue kills = JsonValue::Object();
  // One key for each target, holding the tries needed to reach it at this chance, or null when
  // `TriesFor` gives no number.
  for (const TriesTarget& target : kTriesTargets) kills.Set(target.key, OptionalCount(TriesFor(chance, target.target)));
  return kills;
}

JsonValue ChancesJson(const ChanceSubject& subject, const DropRule& rule, const TableChances& answer,
                      const std::vector<std::string>& messages) {
  JsonValue object = SubjectJson(subject, rule);
  JsonValue items = JsonValue::Array();
  for (const ItemChance& item : answer.items) {
    // Each way to the item is listed separately with its own expected number, which is null when
    // it has none; `cycle` is carried over from the path.
    JsonValue paths = JsonValue::Array();
    for (const ChancePath& path : item.paths) {
      paths.Append(JsonValue::Object()
                       .Set("via", GbkStrings(path.via))
                       .Set("expected", OptionalNumber(path.expected))
                       .Set("cycle", JsonValue::Boolean(path.cycle)));
    }
    // `one_in` and `kills` are both derived from the same `chance` written here, so the three
    // agree. `expected` is a separate figure and can be null while the chance is a number.
    items.Append(JsonValue::Object()
                     .Set("item", JsonValue::String(GbkToUtf8(item.item)))
                     .Set("chance", JsonValue::Number(item.chance))
                     .Set("expected", OptionalNumber(item.expected))
                     .Set("one_in", OptionalCount(ChanceOneIn(item.chance)))
                     .Set("kills", KillsJson(item.chance))
                     .Set("paths", std::move(paths)));
  }
  object.Set("items", std::move(items));
  object.Set("nothing", JsonValue::Number(answer.nothing));
  object.Set("messages", JsonValue::StringArray(messages));
  return object;
}

void WriteChancesText(std::ostream& out, const TableChances& answer) {
  // Writes the item lines alone: neither `answer.nothing` nor `answer.messages` is printed here,
  // unlike in the JSON.
  for (const ItemChance& item : answer.items) out << GbkToUtf8(ItemChanceLine(item)) << '\n';
}

JsonValue FarmJson(const std::string& itemGbk, const DropRule& rule, const FarmAnswer& farm,
                   const std::vector<std::vector<PlaceRow>>& places, const std::vector<std::string>& messages) {
  JsonValue sources = JsonValue::Array();
  for (size_t i = 0; i < farm.sources.size(); ++i) {
    const FarmSource& source = farm.sources[i];
    JsonValue maps = JsonValue::Array();
    // `places` runs parallel to the sources. The check lets it be shorter: a source past its end
    // gets an empty `maps` array instead of a read out of bounds.
    if (i < places.size()) {
      for (const PlaceRow& place : places[i]) {
        maps.Append(JsonValue::Object()
                        .Set("map", JsonValue::Integer(place.map))
                        .Set("name", JsonValue::String(GbkToUtf8(place.name))));
      }
    }
    sources.Append(JsonValue::Object()
                       .Set("kind", JsonValue::String(source.bag ? "bag" : "character"))
                       .Set("source", JsonValue::String(GbkToUtf8(source.source)))
                       .Set("drop_id", JsonValue::Integer(source.dropId))
                       .Set("chance", JsonValue::Number(source.chance))
                       .Set("expected", OptionalNumber(source.expected))
                       .Set("one_in", OptionalCount(ChanceOneIn(source.chance)))
                       .Set("kills", KillsJson(source.chance))
                       .Set("via", GbkStrings(source.via))
                       .Set("maps", std::move(maps)));
  }
  return JsonValue::Object()
      .Set("item", JsonValue::String(GbkToUtf8(itemGbk)))
      .Set("rule", JsonValue::String(DropRuleText(rule)))
      .Set("sources", std::move(sources))
      .Set("messages", JsonValue::StringArray(messages));
}

void WriteFarmText(std::ostream& out, const std::string& itemGbk, const DropRule& rule, const FarmAnswer& farm,
                   const std::vector<std::vector<PlaceRow>>& places) {
  // Built in the order of `places`, so each text keeps the index of its source when `FarmLines`
  // pairs them.
  std::vector<std::string> placeTexts;
  placeTexts.reserve(places.size());
  for (const std::vector<PlaceRow>& rows : places) placeTexts.push_back(PlacesText(rows));
  // The caption is written even when there are no sources, so a known item never gives empty
  // output.
  out << GbkToUtf8(FarmCaption(itemGbk, rule, farm)) << '\n';
  for (const std::string& line : FarmLines(farm, placeTexts)) out << GbkToUtf8(line) << '\n';
}

JsonValue SimulationJson(const ChanceSubject& subject, const DropRule& rule, uint64_t seed,
                         const Simulation& simulation, const std::vector<std::string>& messages) {
  JsonValue object = SubjectJson(subject, rule);
  // The divisor for the shares below. It is a double so that the integer counts do not divide down
  // to 0, and it is 1 when nothing was simulated, which gives 0 / 1 = 0 instead of NaN. The `uses`
  // key still reports the true count.
  const double uses = simulation.uses > 0 ? static_cast<double>(simulation.uses) : 1;
  object.Set("uses", JsonValue::Integer(static_cast<long long>(simulation.uses)));
  object.Set("seed", JsonValue::Integer(static_cast<long long>(seed)));
  JsonValue items = JsonValue::Array();
  for (const SimulatedItem& item : simulation.items) {
    // `item.uses` counts uses and `item.count` counts items, both over all the simulated uses.
    // With 1000 uses, an item with uses 400 and count 900 has frequency 0.4 and mean 0.9; the mean
    // can pass 1, as one use may give several.
    items.Append(JsonValue::Object()
                     .Set("item", JsonValue::String(GbkToUtf8(item.item)))
                     .Set("uses", JsonValue::Integer(static_cast<long long>(item.uses)))
                     .Set("frequency", JsonValue::Number(item.uses / uses))
                     .Set("mean", JsonValue::Number(item.count / uses)));
  }
  object.Set("items", std::move(items));
  object.Set("nothing", JsonValue::Number(simulation.nothing / uses));
  // A plain count, not a share like `nothing` above it.
  object.Set("cut", JsonValue::Integer(static_cast<long long>(simulation.cut)));
  object.Set("messages", JsonValue::StringArray(messages));
  return object;
}

void WriteSimulationText(std::ostream& out, const Simulation& simulation) {
  // The same guard as in the JSON form. The fractions in brackets print the raw counts, so an
  // empty run shows "0 / 0" there while the percentage is worked out from 0 / 1.
  const double uses = simulation.uses > 0 ? static_cast<double>(simulation.uses) : 1;
  for (const SimulatedItem& item : simulation.items) {
    out << GbkToUtf8(item.item) << "  " << ChancePercentText(item.uses / uses) << "  (" << item.uses << " / "
        << simulation.uses << ")\n";
  }
  // The closing line for uses that gave nothing is written even when their count is 0. Its label
  // goes through GBK and back, like the item names above it.
  out << GbkToUtf8(GbkText("什么也没有")) << "  " << ChancePercentText(simulation.nothing / uses) << "  ("
      << simulation.nothing << " / " << simulation.uses << ")\n";
}

}  // namespace tavrel
