#include "check/finding_target.h"

#include <algorithm>
#include <charconv>

#include "store/store.h"

namespace tavrel {

namespace {

FindingTarget CharacterOnLine(int32_t line) {
  FindingTarget target;
  for (size_t i = 0; i < g_players.size(); ++i) {
    if (g_players[i].line != line) continue;
    target.kind = FindingTarget::Kind::Character;
    target.characterPosition = i;
    break;
  }
  return target;
}

FindingTarget DropTableOf(const Finding& finding) {
  FindingTarget target;
  int32_t id = 0;
  if (finding.kind == FindingKind::DuplicateDropId) {
    const char* end = finding.subject.data() + finding.subject.size();
    if (std::from_chars(finding.subject.data(), end, id).ec != std::errc()) return target;
    if (!g_dropTables.contains(id)) return target;
  } else {
    const auto table = std::find_if(g_dropTables.begin(), g_dropTables.end(),
                                    [&](const auto& entry) { return entry.second.line == finding.line; });
    if (table == g_dropTables.end()) return target;
    id = table->first;
  }
  target.kind = FindingTarget::Kind::DropTable;
  target.dropId = id;
  if (finding.kind == FindingKind::UnknownItem || finding.kind == FindingKind::BadProbability) {
    target.entryName = finding.subject;
  }
  return target;
}

}  // namespace

FindingTarget ResolveFinding(const Finding& finding) {
  if (finding.kind == FindingKind::UnnamedBlock || finding.kind == FindingKind::UndecodableText) return {};
  if (finding.file == "data/Players.txt") return CharacterOnLine(finding.line);
  if (finding.file == "data/DROPITEM.TXT") return DropTableOf(finding);
  if (finding.file == "data/item.txt" || finding.file == "data/item2.txt") {
    if (!g_itemsByName.contains(finding.subject)) return {};
    FindingTarget target;
    target.kind = FindingTarget::Kind::Item;
    target.itemName = finding.subject;
    return target;
  }
  return {};
}

}  // namespace tavrel
