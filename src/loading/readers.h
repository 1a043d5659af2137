#pragma once
// The readers of the game files. Each has one shape: a reading that opens its file relative to the
// current folder and reads it to the end into records of its own (touching no store container),
// and a Put that puts those records into the store (store/store.h). A reading notes what it saw of
// the file names it opened (data_file.h) in its records; malformed lines are skipped silently.
// The load (loading/load.h) runs them in its order; the Read...File functions do both steps at
// once, for the readers' own tests and tools.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "loading/data_file.h"

namespace tavrel {

class LoadObserver;

// What reading one game file gave: whether it opened, its records and what opening it noted.
template <typename Records>
struct FileRead {
  bool opened = false;
  Records records;
  DataFileNotices notices;
};

// Puts `read`'s records into the store with `put`; returns whether its file opened.
template <typename Records>
bool PutRead(FileRead<Records> read, void (*put)(Records&)) {
  put(read.records);
  return read.opened;
}

// The store's shapes of the headers and maps.
using OfficeNames = std::map<std::string, std::string>;
using RoleIds = std::unordered_map<std::string, int32_t>;
using CityNames = std::unordered_map<int32_t, std::string>;
using MonsterMaps = std::unordered_map<int32_t, std::set<int32_t>>;
using ArmyMaps = std::unordered_map<std::string, std::set<int32_t>>;

// data/officer.h (g_officeNames), data/Players.h (g_roleIds), data/stage.h (g_cityNames). A
// symbol or number defined again takes the later definition.
FileRead<OfficeNames> ReadOfficerHeaderRecords();
FileRead<RoleIds> ReadRoleHeaderRecords();
FileRead<CityNames> ReadStageHeaderRecords();
void PutOfficeNames(OfficeNames& names);
void PutRoleIds(RoleIds& ids);
void PutCityNames(CityNames& names);

// data/monstermap.txt (g_monsterMaps) and data/army.txt (g_armyMaps); `observer` (if any) hears
// the map number of each placement line.
FileRead<MonsterMaps> ReadMonsterMapRecords(LoadObserver* observer);
FileRead<ArmyMaps> ReadArmyRecords(LoadObserver* observer);
void PutMonsterMaps(MonsterMaps& maps);
void PutArmyMaps(ArmyMaps& maps);

// Each does its reading and its Put at once.
bool ReadOfficerHeader();
bool ReadRoleHeader();
bool ReadStageHeader();
void ReadMonsterMapFile();
void ReadArmyFile();

// data/Players.txt into g_players and g_dropOwners, after running ReadOfficerHeader,
// ReadRoleHeader, ReadStageHeader, ReadMonsterMapFile and ReadArmyFile, in that order. (The load
// reads the file in parts meanwhile: loading/character_file.h.)
bool ReadCharacterFile();

// data/DROPITEM.TXT into g_dropTables and g_itemDropIds. A line whose id was already seen is
// dropped whole. (The load reads it ahead, and lists those lines: loading/drop_table_file.h.)
bool ReadDropTableFile();

// The line that reports a drop line whose id `id` was already seen: "dropitem id(N) duplicate !!!".
// The load returns these lines (LoadReport::duplicateDropLines); its callers say where they go.
std::string DuplicateDropIdLine(int32_t id);

// The office symbol filed under exactly `text` in `officeNames` (g_officeNames as read), or `text`
// itself.
std::string LookupOfficeName(const OfficeNames& officeNames, const std::string& text);

// Pass 1 over data/item.txt then data/item2.txt: the lucky bags into g_luckyBags and
// g_luckyBagsByDrop; returns how many items the two files hold. Pass 2 over the same files: every
// item into g_items and g_itemsByName. Both fail (nothing, false) when data/item.txt cannot be
// opened; data/item2.txt is then not read. The load runs both from one reading of the files
// (loading/item_files.h).
std::optional<size_t> ReadLuckyBags();
bool ReadItems();

}  // namespace tavrel
