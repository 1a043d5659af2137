/*
 * Turns computed chances into GBK display lines, calculating none of them itself. Item and farm
 * lines share the chance and tries wording, and optional parts are left out together with their
 * separating blanks. The ranking keeps the order in which the sources arrive.
 */
#include "views/chance_lines.h"

#include "platform/text_codec.h"
#include "views/chance_text.h"

namespace tavrel {

std::string TriesText(double chance, double target) {
  const std::optional<uint64_t> tries = TriesFor(chance, target);
  if (!tries) return {};
  // The added 0.5 rounds before the cast cuts: a target of 0.29 times 100 can fall just under 29
  // and would otherwise print as 28%.
  return std::to_string(static_cast<int>(target * 100 + 0.5)) + "%: " + std::to_string(*tries) + GbkText(" 次");
}

std::string ItemChanceLine(const ItemChance& item) {
  std::string line = item.item + "  " + ChanceText(item.chance);
  const std::string tries = TriesText(item.chance);
  if (!tries.empty()) line += "  " + tries;
  return line;
}

std::string ViaText(const std::vector<std::string>& via) {
  std::string text;
  for (const std::string& bag : via) {
    if (!text.empty()) text += " > ";
    text += bag;
  }
  return text;
}

std::vector<std::string> FarmLines(const FarmAnswer& farm, const std::vector<std::string>& places) {
  std::vector<std::string> lines;
  lines.reserve(farm.sources.size());
  for (size_t i = 0; i < farm.sources.size(); ++i) {
    const FarmSource& source = farm.sources[i];
    // Numbers follow the position in `sources`, which must already be sorted by chance, as the
    // caption tells the reader.
    std::string line = std::to_string(i + 1) + ". " + GbkText(source.bag ? "福袋 " : "角色 ") + source.source +
                       GbkText("  掉落表 ") + std::to_string(source.dropId) + "  " + ChanceText(source.chance);
    const std::string tries = TriesText(source.chance);
    if (!tries.empty()) line += "  " + tries;
    if (!source.via.empty()) line += GbkText("  经 ") + ViaText(source.via);
    // Places are matched to sources by index; a shorter list just leaves the later lines without
    // one.
    if (i < places.size() && !places[i].empty()) line += GbkText("  出现地点 ") + places[i];
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FarmCaption(const std::string& item, const DropRule& rule, const FarmAnswer& farm) {
  const std::string head = item + GbkText("（掉落规则 ") + DropRuleText(rule) + GbkText("）：");
  if (farm.sources.empty()) return head + GbkText("没有角色或福袋会给");
  return head + std::to_string(farm.sources.size()) + GbkText(" 处可得，按每次的几率排列");
}

}  // namespace tavrel
