/*
 * Turns the results of the source trace and the data check into a JSON value or plain text,
 * converting GBK names to UTF-8 as it writes them. For sources, the JSON carries the whole tree it
 * is handed, while the text walks the same tree as flat lines, caps what it shows and ends with a
 * note on what was left out. An optional chance finder adds the item's chances to each character
 * and bag, working out a drop table once and answering from its cache after that. For checks, data
 * findings come first and drop rule findings follow; a null rule list means that check was not
 * run, which differs from an empty list.
 */
#include "cli/cross_reference_output.h"

#include <algorithm>
#include <array>

#include "platform/text_codec.h"
#include "store/text_helpers.h"
#include "views/source_tree.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

JsonValue Integers(const std::vector<int32_t>& numbers) {
  JsonValue array = JsonValue::Array();
  for (int32_t n : numbers) array.Append(JsonValue::Integer(n));
  return array;
}

JsonValue Numbers(const std::vector<double>& numbers) {
  JsonValue array = JsonValue::Array();
  for (double n : numbers) array.Append(JsonValue::Number(n));
  return array;
}

JsonValue CharacterJson(const SourceCharacter& character, const EntryChanceFinder* chances) {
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
  // Without a finder the key is missing altogether; an empty array means instead that the table
  // was not found or has no entry for the item.
  if (chances != nullptr) object.Set("chances", Numbers(chances->Of(character.dropId)));
  object.Set("maps", std::move(maps));
  return object;
}

JsonValue Characters(const std::vector<SourceCharacter>& characters, const EntryChanceFinder* chances) {
  JsonValue array = JsonValue::Array();
  for (const SourceCharacter& character : characters) array.Append(CharacterJson(character, chances));
  return array;
}

// A bag's members before "dropped_by" and "in_bags".
JsonValue BagHead(const SourceBag& bag, const EntryChanceFinder* chances) {
  JsonValue object = JsonValue::Object();
  object.Set("bag", JsonValue::String(GbkToUtf8(bag.bag)));
  object.Set("drop_id", JsonValue::Integer(bag.dropId));
  object.Set("probabilities", Integers(bag.probabilities));
  if (chances != nullptr) object.Set("chances", Numbers(chances->Of(bag.dropId)));
  object.Set("cycle", JsonValue::Boolean(bag.cycle));
  object.Set("repeat", JsonValue::Boolean(bag.repeat));
  return object;
}

// Adds "dropped_by" and "in_bags" to `object`, every bag below with its own: the objects being
// filled are kept in a stack of their own, so bags nested to any depth take no stack frame each.
void SetSources(JsonValue& object, const SourceNodes& sources, const EntryChanceFinder* chances) {
  // One bag, or the root object, still being filled. `next` is the index of the first bag in
  // `nodes->inBags` not yet entered, so a level resumes where it stopped once a child is finished.
  struct Level {
    const SourceNodes* nodes;
    JsonValue object;  // the bag's, "dropped_by" set
    JsonValue bags;    // its "in_bags" so far
    size_t next = 0;
  };
  std::vector<Level> open;
  object.Set("dropped_by", Characters(sources.droppedBy, chances));
  // The caller's object is moved into the bottom level with the members it already has, and is
  // moved back when that level closes.
  open.push_back({&sources, std::move(object), JsonValue::Array()});
  while (true) {
    Level& level = open.back();
    if (level.next < level.nodes->inBags.size()) {
      const SourceBag& bag = level.nodes->inBags[level.next++];
      JsonValue head = BagHead(bag, chances);
      head.Set("dropped_by", Characters(bag.sources.droppedBy, chances));
      // The push may reallocate `open` and leave `level` dangling, so the loop starts over and
      // fetches it again. `bag` stays valid because it refers into the source tree, not into the
      // stack.
      open.push_back({&bag.sources, std::move(head), JsonValue::Array()});
      continue;
    }
    // Reached only when every bag of this level has been appended to `bags`. The finished object
    // is moved out before the pop destroys its level, then goes to the parent's list, or back to
    // the caller if there is no parent.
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

// The name is lowered once here, since `Of` compares it byte for byte with the entry names.
EntryChanceFinder::EntryChanceFinder(const StoreData& store, const DropRule& rule, const std::string& itemGbk)
    : store_(store), rule_(rule), key_(LowerAsciiGbk(itemGbk)) {}

// Gives one chance for each entry of the table that names the item, in entry order: an item listed
// twice yields two numbers, not their sum. An id without a table gives an empty list, which is
// cached as well.
const std::vector<double>& EntryChanceFinder::Of(int32_t dropId) const {
  auto [found, added] = cache_.try_emplace(dropId);
  if (!added) return found->second;
  if (const DropTable* table = FindDropTable(store_, dropId)) {
    // The chances are worked out for the whole table and picked by index, so `all` has to run
    // parallel to `table->entries`.
    const std::vector<double> all = EntryChances(rule_, *table);
    for (size_t i = 0; i < table->entries.size(); ++i) {
      if (table->entries[i].name == key_) found->second.push_back(all[i]);
    }
  }
  return found->second;
}

JsonValue SourcesJson(const std::string& itemGbk, const SourceNodes& sources, const std::vector<std::string>& messages,
                      const EntryChanceFinder* chances) {
  JsonValue object = JsonValue::Object();
  object.Set("item", JsonValue::String(GbkToUtf8(itemGbk)));
  SetSources(object, sources, chances);
  object.Set("messages", JsonValue::StringArray(messages));
  return object;
}

void WriteSourcesText(std::ostream& out, const std::string& captionGbk, const SourceNodes& sources, int levels) {
  out << GbkToUtf8(captionGbk) << '\n';
  // Each level indents by two blanks, down to kIndentedLevels; a line deeper than that starts
  // with its level in brackets instead, so the answer grows with the lines, not with the square of
  // their depth.
  constexpr int kIndentedLevels = 32;
  // The caps hold for a level across the whole tree, not for each parent. The slot is depth * 2,
  // plus 1 for a bag: at depth 3 characters count in slot 6 and bags in slot 7.
  std::vector<size_t> shownAt;  // per level, characters then bags: the lines shown
  size_t leftOut = 0;
  int firstLeft = -1;
  int lastLeft = -1;
  int hiddenBelow = -1;  // the level of a line left out, while its branch lasts; -1: none
  for (const SourceLine& line : SourceTreeLines(sources)) {
    // Everything deeper that follows a left out line belongs to its branch and is dropped with it,
    // without using up the caps. `firstLeft` needs no update here, as the line that started the
    // branch is shallower.
    if (hiddenBelow >= 0 && line.depth > hiddenBelow) {
      ++leftOut;
      lastLeft = std::max(lastLeft, line.depth);
      continue;
    }
    hiddenBelow = -1;
    const auto counter = static_cast<size_t>(line.depth) * 2 + (line.bag ? 1 : 0);
    if (shownAt.size() <= counter) shownAt.resize(counter + 1, 0);
    // Depth counts from 0, so `levels` of 2 shows depths 0 and 1.
    if (shownAt[counter] == kSourceLinesPerLevel || line.depth >= levels) {
      ++leftOut;
      if (firstLeft < 0 || line.depth < firstLeft) firstLeft = line.depth;
      lastLeft = std::max(lastLeft, line.depth);
      hiddenBelow = line.depth;
      continue;
    }
    ++shownAt[counter];
    const int level = line.depth + 1;
    // Depth 31 is level 32 and gets 64 blanks; depth 32 keeps those 64 blanks and adds "[33] ".
    out << std::string(static_cast<size_t>(std::min(level, kIndentedLevels)) * 2, ' ');
    if (level > kIndentedLevels) out << '[' << level << "] ";
    out << GbkToUtf8(line.text) << '\n';
  }
  if (leftOut == 0) return;
  // Depths are printed as levels counted from 1: left out lines at depths 1 to 3 are reported as
  // levels 2 to 4, and a single level is printed without a range.
  out << "（没有列出 " << leftOut << " 行，在第 " << firstLeft + 1;
  if (lastLeft > firstLeft) out << " 至 " << lastLeft + 1;
  out << " 层：每层只列前 " << kSourceLinesPerLevel << " 个角色和 " << kSourceLinesPerLevel << " 个福袋，只列前 "
      << levels << " 层；--depth N 列出前 N 层，--json 列出全部）\n";
}

namespace {

// Serves both finding types, which share these field names; the caller passes the kind's name
// because each type has its own naming function. Only `subject` and `detail` are converted from
// GBK, `file` is written as it is.
template <typename AFinding>
JsonValue FindingJson(const AFinding& f, std::string_view kind) {
  JsonValue object = JsonValue::Object();
  object.Set("kind", JsonValue::String(kind));
  object.Set("file", JsonValue::String(f.file));
  object.Set("line", JsonValue::Integer(f.line));
  object.Set("subject", JsonValue::String(GbkToUtf8(f.subject)));
  object.Set("detail", JsonValue::String(GbkToUtf8(f.detail)));
  return object;
}

template <typename AFinding>
void WriteFindingLine(std::ostream& out, const AFinding& f, std::string_view kind) {
  out << f.file << ':' << f.line << '\t' << kind << '\t' << GbkToUtf8(f.subject) << '\t' << GbkToUtf8(f.detail) << '\n';
}

// Uses the kind's value as the index, so the enum's values must run from 0 to below
// kDropRuleFindingKindCount.
std::array<size_t, kDropRuleFindingKindCount> CountRuleFindings(const std::vector<DropRuleFinding>& findings) {
  std::array<size_t, kDropRuleFindingKindCount> counts{};
  for (const DropRuleFinding& f : findings) ++counts[static_cast<size_t>(f.kind)];
  return counts;
}

}  // namespace

JsonValue CheckJson(const std::vector<Finding>& findings, const std::vector<std::string>& messages,
                    const std::vector<DropRuleFinding>* ruleFindings) {
  JsonValue list = JsonValue::Array();
  for (const Finding& f : findings) list.Append(FindingJson(f, FindingKindName(f.kind)));
  if (ruleFindings != nullptr) {
    for (const DropRuleFinding& f : *ruleFindings) list.Append(FindingJson(f, DropRuleFindingKindName(f.kind)));
  }
  JsonValue counts = JsonValue::Object();
  const auto numbers = CountFindings(findings);
  // Kinds with a count of 0 are listed too, so a reader finds the same keys on every run; the text
  // form leaves them out.
  for (size_t k = 0; k < numbers.size(); ++k) {
    counts.Set(FindingKindName(static_cast<FindingKind>(k)), JsonValue::Integer(static_cast<long long>(numbers[k])));
  }
  // The rule kinds appear, even if all 0, only when the rule check was run.
  if (ruleFindings != nullptr) {
    const auto ruleNumbers = CountRuleFindings(*ruleFindings);
    for (size_t k = 0; k < ruleNumbers.size(); ++k) {
      counts.Set(DropRuleFindingKindName(static_cast<DropRuleFindingKind>(k)),
                 JsonValue::Integer(static_cast<long long>(ruleNumbers[k])));
    }
  }
  JsonValue object = JsonValue::Object();
  object.Set("findings", std::move(list));
  object.Set("counts", std::move(counts));
  object.Set("messages", JsonValue::StringArray(messages));
  return object;
}

void WriteCheckText(std::ostream& out, const std::vector<Finding>& findings,
                    const std::vector<DropRuleFinding>* ruleFindings) {
  for (const Finding& f : findings) WriteFindingLine(out, f, FindingKindName(f.kind));
  const size_t ruled = ruleFindings != nullptr ? ruleFindings->size() : 0;
  if (ruleFindings != nullptr) {
    for (const DropRuleFinding& f : *ruleFindings) WriteFindingLine(out, f, DropRuleFindingKindName(f.kind));
  }
  const size_t total = findings.size() + ruled;
  // With nothing found this is the only line, with no summary after it.
  if (total == 0) {
    out << "no findings\n";
    return;
  }
  // The blank line sets the summary apart from the finding lines. Two findings of one kind and one
  // of another give "3 findings:" followed by each kind's name and its count.
  out << '\n' << total << (total == 1 ? " finding:" : " findings:");
  const auto numbers = CountFindings(findings);
  for (size_t k = 0; k < numbers.size(); ++k) {
    if (numbers[k] > 0) out << ' ' << FindingKindName(static_cast<FindingKind>(k)) << ' ' << numbers[k];
  }
  if (ruleFindings != nullptr) {
    const auto ruleNumbers = CountRuleFindings(*ruleFindings);
    for (size_t k = 0; k < ruleNumbers.size(); ++k) {
      if (ruleNumbers[k] > 0) {
        out << ' ' << DropRuleFindingKindName(static_cast<DropRuleFindingKind>(k)) << ' ' << ruleNumbers[k];
      }
    }
  }
  out << '\n';
}

}  // namespace tavrel
