/*
 * Turns a traced source tree into flat, indented lines of GBK text and a caption that sums them
 * up. AddLines recurses through the nodes and appends to one shared list; the caption is counted
 * from those same lines, so the two agree.
 */
#include "views/source_tree.h"

#include "platform/text_codec.h"

namespace tavrel {

namespace {

std::string Probabilities(const std::vector<int32_t>& probabilities) {
  std::string text;
  for (int32_t p : probabilities) {
    if (!text.empty()) text += ", ";
    text += std::to_string(p);
  }
  return text;
}

std::string Places(const std::vector<PlaceRow>& places) {
  std::string text;
  for (const PlaceRow& place : places) {
    if (!text.empty()) text += ", ";
    text += std::to_string(place.map) + " " + place.name;
  }
  return text;
}

// Table 12 with probabilities 5 and 20 reads "  掉落表 12  几率 5, 20"; the leading blanks set it off
// from the name before it.
std::string TableAndProbabilities(int32_t dropId, const std::vector<int32_t>& probabilities) {
  return GbkText("  掉落表 ") + std::to_string(dropId) + GbkText("  几率 ") + Probabilities(probabilities);
}

void AddLines(const SourceNodes& sources, int depth, std::vector<SourceLine>& lines) {
  for (const SourceCharacter& c : sources.droppedBy) {
    std::string text = GbkText("角色 ") + c.character + TableAndProbabilities(c.dropId, c.probabilities);
    if (!c.maps.empty()) text += GbkText("  出现地点 ") + Places(c.maps);
    lines.push_back({depth, false, c.character, std::move(text)});
  }
  for (const SourceBag& bag : sources.inBags) {
    std::string text = GbkText("福袋 ") + bag.bag + TableAndProbabilities(bag.dropId, bag.probabilities);
    if (bag.cycle) text += GbkText("  (循环：这个福袋已在上层)");
    if (bag.repeat) text += GbkText("  (重复：已在前面展开)");
    lines.push_back({depth, true, bag.bag, std::move(text)});
    // Descending right after the bag's own line keeps its contents directly beneath it, one level
    // deeper; the order of the lines is what tells a reader the parent.
    AddLines(bag.sources, depth + 1, lines);
  }
}

}  // namespace

std::vector<SourceLine> SourceTreeLines(const SourceNodes& sources) {
  std::vector<SourceLine> lines;
  AddLines(sources, 0, lines);
  return lines;
}

std::string SourceTreeCaption(const std::string& item, const SourceNodes& sources) {
  size_t characters = 0;
  size_t bags = 0;
  // Counts lines, not distinct names: a character dropping from two tables counts twice, and a bag
  // marked as repeated counts again.
  for (const SourceLine& line : SourceTreeLines(sources)) ++(line.bag ? bags : characters);
  if (characters + bags == 0) return item + GbkText("：没有角色掉落，也不在任何福袋中");
  return item + GbkText("：") + std::to_string(characters) + GbkText(" 个角色，") + std::to_string(bags) +
         GbkText(" 个福袋");
}

}  // namespace tavrel
