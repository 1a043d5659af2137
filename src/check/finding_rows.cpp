/*
 * Turns findings into display text: a sentence around each raw detail, four cells per row, and a
 * caption with the counts. The sentences depend on what CheckData puts into the detail of each
 * kind, so the two must change together.
 */
#include "check/finding_rows.h"

#include "platform/text_codec.h"

namespace tavrel {

std::string FindingDetailText(const Finding& finding) {
  const auto said = [&finding](const char* before, const char* after = "") {
    return GbkText(before) + finding.detail + GbkText(after);
  };
  switch (finding.kind) {
    case FindingKind::UndecodableText: return said("这些字节不是 Big5 文字：");
    case FindingKind::UnknownItem:
      // An empty detail means that no similar name was found, so the sentence ends without
      // offering one.
      return finding.detail.empty() ? GbkText("没有这个名称的物品") : said("没有这个名称的物品；最接近的：");
    case FindingKind::MissingDropTable: return said("掉落表 ", " 不存在");
    case FindingKind::DuplicateDropId: return said("这个掉落表已在第 ", " 行，这一行被舍弃");
    case FindingKind::DuplicateName: return said("同名的第一个在 ", "，列表中按名称只找到它");
    case FindingKind::UnnamedBlock: return GbkText("这个区块没有名称，任何列表中都没有它");
    case FindingKind::UnknownMap: return GbkText("没有这个地图的名称");
    case FindingKind::UnknownOffice: return said("官职 ", " 不在官职名称中");
    case FindingKind::UnusedDropTable: return GbkText("没有角色或福袋用这个掉落表");
    case FindingKind::BadProbability: return said("概率写作“", "”，不是整数");
  }
  // Every kind above returns, so only a value outside the enumerators gets here.
  return finding.detail;
}

std::vector<FindingRow> FindingRows(const std::vector<Finding>& findings) {
  std::vector<FindingRow> rows;
  rows.reserve(findings.size());
  for (const Finding& f : findings) {
    rows.push_back({FindingKindLabel(f.kind), f.file + ":" + std::to_string(f.line), f.subject, FindingDetailText(f)});
  }
  return rows;
}

std::string FindingCountsCaption(const std::vector<Finding>& findings) {
  if (findings.empty()) return GbkText("没有发现问题");
  std::string text = GbkText("共 ") + std::to_string(findings.size()) + GbkText(" 项：");
  const auto counts = CountFindings(findings);
  // The first kind listed need not be kind 0, since kinds without findings are skipped; hence a
  // flag rather than a test of k decides on the separator.
  bool first = true;
  for (size_t k = 0; k < counts.size(); ++k) {
    if (counts[k] == 0) continue;
    if (!first) text += GbkText("，");
    first = false;
    text += FindingKindLabel(static_cast<FindingKind>(k)) + " " + std::to_string(counts[k]);
  }
  return text;
}

}  // namespace tavrel
