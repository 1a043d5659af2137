// data/DROPITEM.TXT: one drop table per line, "drop = id, name, probability, name, probability...".
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "loading/drop_table_file.h"
#include "loading/line_reader.h"
#include "loading/load_facts_recorder.h"
#include "loading/load_observer.h"
#include "loading/name_key.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

namespace {

// The list after the first "=" that follows the first "drop" (false when the line has none).
bool DropList(std::string_view line, std::string_view& list) {
  const size_t drop = line.find("drop");
  if (drop == std::string_view::npos) return false;
  const size_t equals = line.find('=', drop + 4);
  if (equals == std::string_view::npos) return false;
  list = line.substr(equals + 1);
  return true;
}

// Pieces 1, 3, 5... are names, 2, 4, 6... the probability of the name before; a last name
// without a probability makes no entry. Each entry's name goes into `names` with the table's id,
// for the index.
void FillEntries(const std::vector<std::string_view>& pieces, DropTable& table, std::vector<NameKey>& names) {
  table.entries.resize((pieces.size() - 1) / 2);
  for (size_t i = 0; i < table.entries.size(); ++i) {
    DropEntry& entry = table.entries[i];
    tavrel::ToSimplifiedGbk(pieces[2 * i + 1], entry.name);
    LowerAsciiGbkInPlace(entry.name);
    entry.probability = ReadDecimal(pieces[2 * i + 2]);
  }
  // The entries are complete and sized: their names stay where they are.
  for (const DropEntry& entry : table.entries) names.push_back(NameKey::Of(entry.name, table.id));
}

void TellProbabilities(LoadObserver& observer, const std::vector<std::string_view>& pieces, const DropTable& table) {
  for (size_t i = 0; i < table.entries.size(); ++i) {
    const DropEntry& entry = table.entries[i];
    observer.DropProbability(table.line, entry.name, pieces[2 * i + 2], entry.probability);
  }
}

}  // namespace

// Sorted, the names go in at the map's end, each with its ids ascending.
void IndexDropNames(std::vector<NameKey>& names, DropIndex& index) {
  std::sort(names.begin(), names.end());
  std::set<int32_t>* ids = nullptr;
  for (size_t k = 0; k < names.size(); ++k) {
    if (k == 0 || !names[k].SameName(names[k - 1])) {
      ids = &index.try_emplace(index.end(), std::string(names[k].name))->second;
    }
    ids->insert(ids->end(), static_cast<int32_t>(names[k].tag));
  }
}

namespace {

// Reads data/DROPITEM.TXT of `folder` into `tables` and `index`, telling `observer` (if any),
// handing each repeated id to `duplicate` in line order and noting in `notices` a name that stood
// for several files.
template <typename Duplicate>
bool ReadDropTables(const std::filesystem::path& folder, DropTables& tables, DropIndex& index, LoadObserver* observer,
                    Duplicate&& duplicate, DataFileNotices& notices) {
  LineReader reader(folder, "data/DROPITEM.TXT", notices);
  if (!reader.IsOpen()) return false;
  std::string_view line;
  std::string_view list;
  std::vector<std::string_view> pieces;
  std::vector<NameKey> names;
  int32_t lineNumber = 0;
  while (reader.Next(line)) {
    ++lineNumber;
    if (!DropList(line, list)) continue;
    SplitView(list, pieces, ',');
    const int32_t id = ReadDecimal(pieces[0]);
    // A repeated id is reported and its line dropped whole, index entries included, so the index
    // never names a table that lacks the item. Ids mostly ascend: the end is the likely place.
    const size_t tableCount = tables.size();
    const auto slot = tables.try_emplace(tables.end(), id);
    if (tables.size() == tableCount) {
      duplicate(id);
      if (observer != nullptr) observer->DuplicateDropId(id, lineNumber);
      continue;
    }
    DropTable& table = slot->second;
    table.id = id;
    table.line = lineNumber;
    FillEntries(pieces, table, names);
    if (observer != nullptr) TellProbabilities(*observer, pieces, table);
  }
  IndexDropNames(names, index);
  return true;
}

}  // namespace

DropTableFileRead ReadDropTableRecords(const std::filesystem::path& folder, LoadObserver* observer) {
  DropTableFileRead read;
  LoadFactsRecorder facts(read.facts);
  read.opened = ReadDropTables(
      folder, read.tables, read.index, observer != nullptr ? observer : &facts,
      [&](int32_t id) { read.duplicates.push_back(id); }, read.notices);
  return read;
}

std::string DuplicateDropIdLine(int32_t id) { return "dropitem id(" + std::to_string(id) + ") duplicate !!!"; }

void PutDropTables(StoreData& store, DropTableFileRead& read) {
  store.dropTables.swap(read.tables);
  store.itemDropIds.swap(read.index);
  read.tables.clear();
  read.index.clear();
  store.facts.duplicateDropLines = std::move(read.facts.duplicateDropLines);
  store.facts.badProbabilities = std::move(read.facts.badProbabilities);
}

DropTableFileAhead::DropTableFileAhead(std::filesystem::path folder) {
  ahead_.emplace([folder = std::move(folder)] { return ReadDropTableRecords(folder, nullptr); });
}

DropTableFileRead DropTableFileAhead::Take() {
  DropTableFileRead read = ahead_->Take();
  ahead_.reset();
  return read;
}

}  // namespace tavrel
