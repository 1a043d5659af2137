/*
 * Writes an item's sources as GBK text, in two independent ways. SourceTreeLines walks an answer
 * already traced and needs no store. SourcesCaption builds a SourceGraph from the store on each
 * call and asks it for the direct sources first, then, only if a bag holds the item, for the
 * counts through bags. Literals go through GbkText so that they join the names in one encoding.
 */
#include "views/source_tree.h"

#include "platform/text_codec.h"
#include "views/source_reach.h"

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

std::string TableAndProbabilities(int32_t dropId, const std::vector<int32_t>& probabilities) {
  return GbkText("  掉落表 ") + std::to_string(dropId) + GbkText("  概率 ") + Probabilities(probabilities);
}

void AddCharacterLines(const SourceNodes& sources, int depth, std::vector<SourceLine>& lines) {
  for (const SourceCharacter& c : sources.droppedBy) {
    std::string text = GbkText("角色 ") + c.character + TableAndProbabilities(c.dropId, c.probabilities);
    if (!c.maps.empty()) text += GbkText("  出现地点 ") + Places(c.maps);
    lines.push_back({depth, false, c.character, std::move(text)});
  }
}

std::string BagText(const SourceBag& bag) {
  std::string text = GbkText("福袋 ") + bag.bag + TableAndProbabilities(bag.dropId, bag.probabilities);
  if (bag.cycle) text += GbkText("  (循环：这个福袋已在上层)");
  if (bag.repeat) text += GbkText("  (重复：已在前面展开)");
  return text;
}

// Depth first, each bag's line before the lines below it; the levels open are kept in a stack of
// their own, so bags nested to any depth take no stack frame each.
void AddLines(const SourceNodes& sources, std::vector<SourceLine>& lines) {
  struct Level {
    const SourceNodes* nodes;
    size_t next;  // the bag whose line comes next
  };
  std::vector<Level> open{{&sources, 0}};
  AddCharacterLines(sources, 0, lines);
  while (!open.empty()) {
    Level& level = open.back();
    if (level.next == level.nodes->inBags.size()) {
      open.pop_back();
      continue;
    }
    // `next` moves on before the push_back below, which may reallocate the stack and leave `level`
    // dangling. `bag` stays valid, since it lies in the answer and not in the stack.
    const SourceBag& bag = level.nodes->inBags[level.next++];
    // With only the root level open the size is 1, so its bags get depth 0 and the characters
    // inside them 1; after the push, the bags inside them get 1 as well.
    const int depth = static_cast<int>(open.size()) - 1;
    lines.push_back({depth, true, bag.bag, BagText(bag)});
    AddCharacterLines(bag.sources, depth + 1, lines);
    open.push_back({&bag.sources, 0});
  }
}

}  // namespace

std::vector<SourceLine> SourceTreeLines(const SourceNodes& sources) {
  std::vector<SourceLine> lines;
  AddLines(sources, lines);
  return lines;
}

std::string SourcesCaption(const StoreData& store, const std::string& item) {
  const SourceGraph graph(store);
  const SourceNodes direct = graph.Direct(item);
  if (direct.droppedBy.empty() && direct.inBags.empty()) return item + GbkText("：没有角色掉落，也不在任何福袋中");
  std::string text = item + GbkText("：直接掉落的 ") + std::to_string(direct.droppedBy.size()) +
                     GbkText(" 个角色，装着它的 ") + std::to_string(direct.inBags.size()) + GbkText(" 个福袋");
  if (direct.inBags.empty()) return text;
  // A chain limit of 0 asks for the counts alone. Characters that only drop the item directly are
  // not among them.
  const SourceReach reach = graph.Reach(item, 0);
  return text + GbkText("；经由福袋（任意层数）共有 ") + std::to_string(reach.characters) + GbkText(" 个角色、") +
         std::to_string(reach.bags) + GbkText(" 个福袋");
}

}  // namespace tavrel
