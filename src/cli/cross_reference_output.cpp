#include "cli/cross_reference_output.h"

#include <algorithm>

#include "platform/text_codec.h"
#include "views/source_tree.h"

namespace tavrel {

namespace {

JsonValue Integers(const std::vector<int32_t>& numbers) {
  JsonValue array = JsonValue::Array();
  for (int32_t n : numbers) array.Append(JsonValue::Integer(n));
  return array;
}

JsonValue CharacterJson(const SourceCharacter& character) {
  JsonValue maps = JsonValue::Array();
  // "name" as shown; "raw", the map's symbol, where that differs.
  for (const PlaceRow& place : character.maps) {
    JsonValue map = JsonValue::Object();
    map.Set("map", JsonValue::Integer(place.map)).Set("name", JsonValue::String(GbkToUtf8(place.name)));
    if (!place.symbol.empty() && place.symbol != place.name) map.Set("raw", JsonValue::String(GbkToUtf8(place.symbol)));
    maps.Append(std::move(map));
  }
  JsonValue object = JsonValue::Object();
  object.Set("character", JsonValue::String(GbkToUtf8(character.character)));
  object.Set("drop_id", JsonValue::Integer(character.dropId));
  object.Set("probabilities", Integers(character.probabilities));
  object.Set("maps", std::move(maps));
  return object;
}

JsonValue Characters(const std::vector<SourceCharacter>& characters) {
  JsonValue array = JsonValue::Array();
  for (const SourceCharacter& character : characters) array.Append(CharacterJson(character));
  return array;
}

// A bag's members before "dropped_by" and "in_bags".
JsonValue BagHead(const SourceBag& bag) {
  JsonValue object = JsonValue::Object();
  object.Set("bag", JsonValue::String(GbkToUtf8(bag.bag)));
  object.Set("drop_id", JsonValue::Integer(bag.dropId));
  object.Set("probabilities", Integers(bag.probabilities));
  object.Set("cycle", JsonValue::Boolean(bag.cycle));
  object.Set("repeat", JsonValue::Boolean(bag.repeat));
  return object;
}

// Adds "dropped_by" and "in_bags" to `object`, every bag below with its own: the objects being
// filled are kept in a stack of their own, so bags nested to any depth take no stack frame each.
void SetSources(JsonValue& object, const SourceNodes& sources) {
  struct Level {
    const SourceNodes* nodes;
    JsonValue object;  // the bag's, "dropped_by" set
    JsonValue bags;    // its "in_bags" so far
    size_t next = 0;
  };
  std::vector<Level> open;
  object.Set("dropped_by", Characters(sources.droppedBy));
  open.push_back({&sources, std::move(object), JsonValue::Array()});
  while (true) {
    Level& level = open.back();
    if (level.next < level.nodes->inBags.size()) {
      const SourceBag& bag = level.nodes->inBags[level.next++];
      JsonValue head = BagHead(bag);
      head.Set("dropped_by", Characters(bag.sources.droppedBy));
      open.push_back({&bag.sources, std::move(head), JsonValue::Array()});
      continue;
    }
    level.object.Set("in_bags", std::move(level.bags));
    JsonValue done = std::move(level.object);
    open.pop_back();
    if (open.empty()) {
      object = std::move(done);
      return;
    }
    open.back().bags.Append(std::move(done));
  }
}

}  // namespace

JsonValue SourcesJson(const std::string& itemGbk, const SourceNodes& sources,
                      const std::vector<std::string>& messages) {
  JsonValue object = JsonValue::Object();
  object.Set("item", JsonValue::String(GbkToUtf8(itemGbk)));
  SetSources(object, sources);
  object.Set("messages", JsonValue::StringArray(messages));
  return object;
}

void WriteSourcesText(std::ostream& out, const std::string& itemGbk, const SourceNodes& sources, int levels) {
  out << GbkToUtf8(SourceTreeCaption(itemGbk, sources)) << '\n';
  // Each level indents by two blanks, down to kIndentedLevels; a line deeper than that starts
  // with its level in brackets instead, so the answer grows with the lines, not with the square of
  // their depth.
  constexpr int kIndentedLevels = 32;
  std::vector<size_t> shownAt;  // per level, characters then bags: the lines shown
  size_t leftOut = 0;
  int firstLeft = -1;
  int lastLeft = -1;
  int hiddenBelow = -1;  // the level of a line left out, while its branch lasts; -1: none
  for (const SourceLine& line : SourceTreeLines(sources)) {
    if (hiddenBelow >= 0 && line.depth > hiddenBelow) {
      ++leftOut;
      lastLeft = std::max(lastLeft, line.depth);
      continue;
    }
    hiddenBelow = -1;
    const auto counter = static_cast<size_t>(line.depth) * 2 + (line.bag ? 1 : 0);
    if (shownAt.size() <= counter) shownAt.resize(counter + 1, 0);
    if (shownAt[counter] == kSourceLinesPerLevel || line.depth >= levels) {
      ++leftOut;
      if (firstLeft < 0 || line.depth < firstLeft) firstLeft = line.depth;
      lastLeft = std::max(lastLeft, line.depth);
      hiddenBelow = line.depth;
      continue;
    }
    ++shownAt[counter];
    const int level = line.depth + 1;
    out << std::string(static_cast<size_t>(std::min(level, kIndentedLevels)) * 2, ' ');
    if (level > kIndentedLevels) out << '[' << level << "] ";
    out << GbkToUtf8(line.text) << '\n';
  }
  if (leftOut == 0) return;
  out << "（没有列出 " << leftOut << " 行，在第 " << firstLeft + 1;
  if (lastLeft > firstLeft) out << " 至 " << lastLeft + 1;
  out << " 层：每层只列前 " << kSourceLinesPerLevel << " 个角色和 " << kSourceLinesPerLevel << " 个福袋，只列前 "
      << levels << " 层；--depth N 列出前 N 层，--json 列出全部）\n";
}

JsonValue CheckJson(const std::vector<Finding>& findings, const std::vector<std::string>& messages) {
  JsonValue list = JsonValue::Array();
  for (const Finding& f : findings) {
    JsonValue object = JsonValue::Object();
    object.Set("kind", JsonValue::String(FindingKindName(f.kind)));
    object.Set("file", JsonValue::String(f.file));
    object.Set("line", JsonValue::Integer(f.line));
    object.Set("subject", JsonValue::String(GbkToUtf8(f.subject)));
    object.Set("detail", JsonValue::String(GbkToUtf8(f.detail)));
    list.Append(std::move(object));
  }
  JsonValue counts = JsonValue::Object();
  const auto numbers = CountFindings(findings);
  for (size_t k = 0; k < numbers.size(); ++k) {
    counts.Set(FindingKindName(static_cast<FindingKind>(k)), JsonValue::Integer(static_cast<long long>(numbers[k])));
  }
  JsonValue object = JsonValue::Object();
  object.Set("findings", std::move(list));
  object.Set("counts", std::move(counts));
  object.Set("messages", JsonValue::StringArray(messages));
  return object;
}

void WriteCheckText(std::ostream& out, const std::vector<Finding>& findings) {
  for (const Finding& f : findings) {
    out << f.file << ':' << f.line << '\t' << FindingKindName(f.kind) << '\t' << GbkToUtf8(f.subject) << '\t'
        << GbkToUtf8(f.detail) << '\n';
  }
  if (findings.empty()) {
    out << "no findings\n";
    return;
  }
  out << '\n' << findings.size() << (findings.size() == 1 ? " finding:" : " findings:");
  const auto numbers = CountFindings(findings);
  for (size_t k = 0; k < numbers.size(); ++k) {
    if (numbers[k] > 0) out << ' ' << FindingKindName(static_cast<FindingKind>(k)) << ' ' << numbers[k];
  }
  out << '\n';
}

}  // namespace tavrel
