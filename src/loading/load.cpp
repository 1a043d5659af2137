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
#include "store/current_store.h"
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
void PutNow(StoreData& store, FileRead<Records> read, void (*put)(StoreData&, Records&), LoadReport& report) {
  AddDataFileNotices(report.notices, std::move(read.notices));
  PutRead(store, std::move(read), put);
}

// The drop table step: the reading's tables in place of the store's, unless a drop table step
// runs already.
void PutDropTableStep(StoreData& store, DropTableFileAhead& drops, LoadReport& report) {
  if (g_loadingDrops) {
    report.messages.push_back(tavrel::GbkText(kBusyMessage));
    return;
  }
  store.dropTables.clear();
  store.itemDropIds.clear();
  store.facts.duplicateDropLines.clear();
  store.facts.badProbabilities.clear();
  DropTableFileRead read;
  {
    BusyScope busy(g_loadingDrops);
    read = drops.Take();
  }
  AddDataFileNotices(report.notices, std::move(read.notices));
  if (!read.opened) {
    report.messages.push_back(tavrel::GbkText(kNoDropTableFileMessage));
    report.dropTableFileMissing = true;
    return;
  }
  for (const int32_t id : read.duplicates) report.duplicateDropLines.push_back(DuplicateDropIdLine(id));
  PutDropTables(store, read);
  report.dropTablesRead = true;
}

}  // namespace

LoadReport LoadGameData(const std::filesystem::path& folder, StoreData& store) {
  LoadReport report;
  if (g_loadingAll) {
    report.busy = true;
    report.messages.push_back(tavrel::GbkText(kBusyMessage));
    return report;
  }
  store.Clear();
  LoadFactsRecorder facts(store.facts);

  // Queued first, read ahead while this thread reads the headers and maps. A reading never taken
  // (the load stops without characters) is dropped, with what it noted.
  DropTableFileAhead drops(folder);
  ItemFilesAhead items(folder);

  std::optional<CharacterFileReading> characters;
  {
    BusyScope busy(g_loadingAll);
    PutNow(store, ReadOfficerHeaderRecords(folder), PutOfficeNames, report);
    characters.emplace(folder, store.officeNames);  // its parts are read ahead from here on
    PutNow(store, ReadRoleHeaderRecords(folder), PutRoleIds, report);
    PutNow(store, ReadStageHeaderRecords(folder), PutCityNames, report);
    PutNow(store, ReadMonsterMapRecords(folder, &facts), PutMonsterMaps, report);
    PutNow(store, ReadArmyRecords(folder, &facts), PutArmyMaps, report);
    AddDataFileNotices(report.notices, DataFileNotices(characters->Notices()));
    std::vector<PlayerStruct> read = characters->TakeCharacters();
    PutCharacters(store, read);
  }
  if (!characters->IsOpen()) {
    report.messages.push_back(tavrel::GbkText(kNoCharacterFileMessage));
    return Finish(std::move(report));
  }
  report.charactersRead = true;

  PutDropTableStep(store, drops, report);

  ItemFilesRead itemFiles = items.Take();
  AddDataFileNotices(report.notices, std::move(itemFiles.notices));
  PutItemFiles(store, itemFiles, &facts);

  // Joined by a worker while the other files were put: the store is whole once the load ends.
  DropOwners owners = characters->TakeDropOwners();
  PutDropOwners(store, owners);
  return Finish(std::move(report));
}

LoadReport LoadGameData(const std::filesystem::path& folder) { return LoadGameData(folder, CurrentStore()); }

}  // namespace tavrel
