// The load, top to bottom: the drop table file and the item files are queued to be read ahead
// first (the largest readings), then the calling thread reads the headers and maps while the
// character file's parts are read ahead too; everything is put into the store in the order the
// files have always been read in: headers and maps, characters, drop tables, lucky bags and items,
// and last the characters' drop owners, which a worker joins meanwhile.
#include "loading/load.h"

#include <optional>
#include <utility>

#include "loading/character_file.h"
#include "loading/drop_table_file.h"
#include "loading/item_files.h"
#include "loading/load_facts_recorder.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

bool g_loadingAll = false;
bool g_loadingDrops = false;

namespace {

constexpr const char* kBusyMessage = "正在解析文件中！！！";
constexpr const char* kNoCharacterFileMessage = "解析文件失败！没有找到Players.txt文件";
constexpr const char* kNoDropTableFileMessage = "解析文件失败！没有找到DropItem.txt";
// A name that stood for several files: the name, then the names found and the one read.
constexpr const char* kAmbiguousFileMessage = "有多个文件只在大小写上不同，都对应 %s：";
constexpr const char* kAmbiguousFileSeparator = "、";
constexpr const char* kAmbiguousFileReadMessage = "。已读取 %s。";

// Holds a busy flag set for as long as it lives, and clears it however the reading ends.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};

std::string AmbiguousFileMessage(const AmbiguousDataFile& notice) {
  std::string names;
  for (const std::string& name : notice.names) {
    names += (names.empty() ? "" : tavrel::GbkText(kAmbiguousFileSeparator)) + name;
  }
  return FillPlaceholder(tavrel::GbkText(kAmbiguousFileMessage), notice.path) + names +
         FillPlaceholder(tavrel::GbkText(kAmbiguousFileReadMessage), notice.names.front());
}

// The messages of the names that stood for several files come after the others.
LoadReport Finish(LoadReport report) {
  for (const AmbiguousDataFile& notice : report.notices) report.messages.push_back(AmbiguousFileMessage(notice));
  return report;
}

// Reads a header or map file and puts it into the store at once, keeping what it noted.
template <typename Records>
void PutNow(FileRead<Records> read, void (*put)(Records&), LoadReport& report) {
  AddDataFileNotices(report.notices, std::move(read.notices));
  PutRead(std::move(read), put);
}

// The drop table step: the reading's tables in place of the store's, unless a drop table step
// runs already.
void PutDropTableStep(DropTableFileAhead& drops, LoadReport& report) {
  if (g_loadingDrops) {
    report.messages.push_back(tavrel::GbkText(kBusyMessage));
    return;
  }
  g_dropTables.clear();
  g_itemDropIds.clear();
  g_loadFacts.duplicateDropLines.clear();
  g_loadFacts.badProbabilities.clear();
  DropTableFileRead read;
  {
    BusyScope busy(g_loadingDrops);
    read = drops.Take();
  }
  AddDataFileNotices(report.notices, std::move(read.notices));
  if (!read.opened) {
    report.messages.push_back(tavrel::GbkText(kNoDropTableFileMessage));
    return;
  }
  for (const int32_t id : read.duplicates) report.duplicateDropLines.push_back(DuplicateDropIdLine(id));
  PutDropTables(read);
  report.dropTablesRead = true;
}

}  // namespace

LoadReport LoadGameData() {
  LoadReport report;
  if (g_loadingAll) {
    report.busy = true;
    report.messages.push_back(tavrel::GbkText(kBusyMessage));
    return report;
  }
  ClearAllContainers();
  LoadFactsRecorder facts(g_loadFacts);

  // Queued first, read ahead while this thread reads the headers and maps. A reading never taken
  // (the load stops without characters) is dropped, with what it noted.
  DropTableFileAhead drops;
  ItemFilesAhead items;

  std::optional<CharacterFileReading> characters;
  {
    BusyScope busy(g_loadingAll);
    PutNow(ReadOfficerHeaderRecords(), PutOfficeNames, report);
    characters.emplace(g_officeNames);  // its parts are read ahead from here on
    PutNow(ReadRoleHeaderRecords(), PutRoleIds, report);
    PutNow(ReadStageHeaderRecords(), PutCityNames, report);
    PutNow(ReadMonsterMapRecords(&facts), PutMonsterMaps, report);
    PutNow(ReadArmyRecords(&facts), PutArmyMaps, report);
    AddDataFileNotices(report.notices, DataFileNotices(characters->Notices()));
    std::vector<PlayerStruct> read = characters->TakeCharacters();
    PutCharacters(read);
  }
  if (!characters->IsOpen()) {
    report.messages.push_back(tavrel::GbkText(kNoCharacterFileMessage));
    return Finish(std::move(report));
  }
  report.charactersRead = true;

  PutDropTableStep(drops, report);

  ItemFilesRead itemFiles = items.Take();
  AddDataFileNotices(report.notices, std::move(itemFiles.notices));
  PutItemFiles(itemFiles, &facts);

  // Joined by a worker while the other files were put: the store is whole once the load ends.
  DropOwners owners = characters->TakeDropOwners();
  PutDropOwners(owners);
  return Finish(std::move(report));
}

LoadReport LoadDropTableData() {
  LoadReport report;
  if (g_loadingDrops) {
    report.busy = true;
    report.messages.push_back(tavrel::GbkText(kBusyMessage));
    return report;
  }
  DropTableFileAhead drops;
  PutDropTableStep(drops, report);
  return Finish(std::move(report));
}

}  // namespace tavrel
