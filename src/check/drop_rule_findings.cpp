/*
 * Tests the drop tables and then the lucky bags against the rule held by a DropChances, and words
 * each result in GBK. A table can give two findings, one for its sum and one for its chance of
 * giving nothing. The bags are judged by the chances of all that opening them yields.
 */
#include "check/drop_rule_findings.h"

#include <algorithm>
#include <unordered_set>

#include "platform/text_codec.h"
#include "views/chance_path_solver.h"
#include "views/chance_text.h"

namespace tavrel {

namespace {

constexpr const char* kDropTablesPath = "data/DROPITEM.TXT";

// Under one/N: the entries whose range reaches past N, with what they get of it.
std::string OverNDetail(const DropRule& rule, const DropTable& table, int64_t sum) {
  std::string detail = GbkText("数字合计 ") + std::to_string(sum) + GbkText("，超过 ") + std::to_string(rule.n);
  // One chance per entry, at the same index as in table.entries.
  const std::vector<double> chances = EntryChances(rule, table);
  std::string cut;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    const int64_t written = std::max<int64_t>(table.entries[i].probability, 0);
    if (written == 0) continue;
    // The share the written number promises, capped at certainty: 150 under N = 100 wants 1.0, not
    // 1.5. Entries that reach their share are left out of the text.
    const double wanted = std::min(1.0, static_cast<double>(written) / rule.n);
    if (chances[i] >= wanted) continue;
    if (!cut.empty()) cut += GbkText("；");
    cut += table.entries[i].name + GbkText(" 写 ") + std::to_string(written);
    if (chances[i] > 0) {
      // Adding 0.5 before the cast rounds to the nearest whole number: a chance of 0.1 under N =
      // 100 gives 10.5, cut to 10.
      cut += GbkText(" 只得 ") + std::to_string(static_cast<int64_t>(chances[i] * rule.n + 0.5)) + GbkText("（") +
             ChancePercentText(chances[i]) + GbkText("，而非 ") + ChancePercentText(wanted) + GbkText("）");
    } else {
      cut += GbkText(" 得不到（而非 ") + ChancePercentText(wanted) + GbkText("）");
    }
  }
  return detail + GbkText("：") + cut;
}

}  // namespace

std::string_view DropRuleFindingKindName(DropRuleFindingKind kind) {
  switch (kind) {
    case DropRuleFindingKind::SumOverN: return "sum_over_n";
    case DropRuleFindingKind::MostlyNothing: return "mostly_nothing";
    case DropRuleFindingKind::BagOnlyItself: return "bag_only_itself";
  }
  return "";
}

const std::string& DropRuleFindingKindLabel(DropRuleFindingKind kind) {
  switch (kind) {
    case DropRuleFindingKind::SumOverN: return GbkText("合计超过 N 的掉落表");
    case DropRuleFindingKind::MostlyNothing: return GbkText("多半什么也不给");
    case DropRuleFindingKind::BagOnlyItself: return GbkText("只开出自己的福袋");
  }
  // A plain "" here would bind the returned reference to a temporary string.
  return GbkText("");
}

std::vector<DropRuleFinding> CheckDropRule(const DropChances& chances) {
  std::vector<DropRuleFinding> findings;
  const StoreData& data = chances.Data();
  const DropRule& rule = chances.Rule();
  for (const auto& [id, table] : data.dropTables) {
    const std::string subject = std::to_string(id);
    if (rule.kind == DropRule::Kind::kOne) {
      int64_t sum = 0;
      // Negative numbers count as 0, as in OverNDetail, and the sum is kept in 64 bits. Under N =
      // 100, entries of 60, 50 and -5 make 110 and are reported; a sum of exactly 100 is not.
      for (const DropEntry& entry : table.entries) sum += std::max<int64_t>(entry.probability, 0);
      if (sum > rule.n) {
        findings.push_back(
            {DropRuleFindingKind::SumOverN, kDropTablesPath, table.line, subject, OverNDetail(rule, table, sum)});
      }
    }
    // Only a table someone uses gives anything; the plain check names the unused ones.
    if (!data.dropOwners.contains(id) && !data.luckyBagsByDrop.contains(id)) continue;
    chance_solver::Node node;
    const std::vector<double> entryChances = EntryChances(rule, table);
    for (double chance : entryChances) {
      if (chance > 0) node.entries.push_back({0, chance, nullptr, -1});
    }
    const double nothing = chance_solver::NothingChance(rule, node);
    // Exactly one half is reported too.
    if (nothing >= 0.5) {
      findings.push_back({DropRuleFindingKind::MostlyNothing, kDropTablesPath, table.line, subject,
                          GbkText("每次什么也不给的几率 ") + ChancePercentText(nothing)});
    }
  }
  std::unordered_set<std::string> seen;
  for (size_t i = 0; i < data.luckyBags.size(); ++i) {
    const ItemStruct& bag = data.luckyBags[i];
    // The name is recorded before the table is looked up, so only the first bag of a name is
    // considered, even if that one has no table and a later one does.
    if (!seen.insert(bag.name).second || !data.dropTables.contains(bag.dropId)) continue;
    const TableChances opened = chances.ForTable(bag.dropId);
    // all_of is true for an empty range, and items[0] is read below, so a table yielding nothing
    // must leave here.
    if (opened.items.empty()) continue;
    // Bags are compared by address, so `bag` has to stay a reference into data.luckyBags; a copy
    // would never match.
    const bool onlyItself = std::all_of(opened.items.begin(), opened.items.end(),
                                        [&](const ItemChance& item) { return chances.BagOfEntry(item.item) == &bag; });
    if (!onlyItself) continue;
    // Bags of both files share one vector, the first file's in front: with 40 of them, index 39 is
    // in item.txt and 40 in item2.txt.
    const char* file = i < data.facts.luckyBagsOfFirstFile ? "data/item.txt" : "data/item2.txt";
    findings.push_back({DropRuleFindingKind::BagOnlyItself, file, bag.line, bag.name,
                        GbkText("打开只会得到它自己（几率 ") + ChancePercentText(opened.items[0].chance) +
                            GbkText("），别的什么也得不到")});
  }
  return findings;
}

}  // namespace tavrel
