// data/monstermap.txt: "map character character ..." per line, numbers separated by single blanks:
// each character stands on the maps of the lines that name it.
#include <string_view>
#include <vector>

#include "loading/line_reader.h"
#include "loading/line_rules.h"
#include "loading/load_observer.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

FileRead<MonsterMaps> ReadMonsterMapRecords(const std::filesystem::path& folder, LoadObserver* observer) {
  FileRead<MonsterMaps> read;
  LineReader reader(folder, "data/monstermap.txt", read.notices);
  read.opened = reader.IsOpen();
  std::string_view line;
  std::vector<std::string_view> pieces;
  int32_t lineNumber = 0;
  while (reader.Next(line)) {
    ++lineNumber;
    const std::string_view text = CutComment(line);
    if (text.empty()) continue;
    SplitView(text, pieces, ' ');
    if (pieces.size() < 2) continue;
    const int32_t map = ReadDecimal(pieces[0]);
    if (observer != nullptr) observer->MapNumber("data/monstermap.txt", lineNumber, map);
    for (size_t i = 1; i < pieces.size(); ++i) read.records[ReadDecimal(pieces[i])].insert(map);
  }
  return read;
}

void PutMonsterMaps(StoreData& store, MonsterMaps& maps) { JoinSets(store.monsterMaps, maps); }

}  // namespace tavrel
