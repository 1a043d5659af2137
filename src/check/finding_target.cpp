/*
 * Maps a finding back to the record it is about. The file picks the kind of record; characters and
 * most drop tables are then found by line, items by name. Whatever cannot be found yields
 * Kind::None.
 */
#include "check/finding_target.h"

#include <algorithm>
#include <charconv>

#include "store/store.h"

namespace tavrel {

namespace {

FindingTarget CharacterOnLine(const StoreData& store, int32_t line) {
  FindingTarget target;
  for (size_t i = 0; i < store.players.size(); ++i) {
    // By line rather than name, because names can repeat.
    if (store.players[i].line != line) continue;
    target.kind = FindingTarget::Kind::Character;
    target.characterPosition = i;
    break;
  }
  return target;
}

FindingTarget DropTableOf(const StoreData& store, const Finding& finding) {
  FindingTarget target;
  int32_t id = 0;
  // The finding's line is the discarded repeat, which no stored table has. The subject carries the
  // id instead: "599" leads to the table first read as 599.
  if (finding.kind == FindingKind::DuplicateDropId) {
    const char* end = finding.subject.data() + finding.subject.size();
    if (std::from_chars(finding.subject.data(), end, id).ec != std::errc()) return target;
    if (!store.dropTables.contains(id)) return target;
  } else {
    // The tables are keyed by id, so finding one by line takes a search through them.
    const auto table = std::find_if(store.dropTables.begin(), store.dropTables.end(),
                                    [&](const auto& entry) { return entry.second.line == finding.line; });
    if (table == store.dropTables.end()) return target;
    id = table->first;
  }
  target.kind = FindingTarget::Kind::DropTable;
  target.dropId = id;
  // For these two kinds the subject is an entry's name; for the others it is the table's id.
  if (finding.kind == FindingKind::UnknownItem || finding.kind == FindingKind::BadProbability) {
    target.entryName = finding.subject;
  }
  return target;
}

}  // namespace

FindingTarget ResolveFinding(const StoreData& store, const Finding& finding) {
  // Must precede the file tests: an unnamed block in Players.txt has a line that CharacterOnLine
  // would match.
  if (finding.kind == FindingKind::UnnamedBlock || finding.kind == FindingKind::UndecodableText) return {};
  if (finding.file == "data/Players.txt") return CharacterOnLine(store, finding.line);
  if (finding.file == "data/DROPITEM.TXT") return DropTableOf(store, finding);
  if (finding.file == "data/item.txt" || finding.file == "data/item2.txt") {
    if (!store.itemsByName.contains(finding.subject)) return {};
    FindingTarget target;
    target.kind = FindingTarget::Kind::Item;
    target.itemName = finding.subject;
    return target;
  }
  return {};
}

}  // namespace tavrel
