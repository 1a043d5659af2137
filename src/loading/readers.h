#pragma once
// The readers of the game files. Each has one shape: a reading that opens its file in a given game
// folder (folder/data/...) and reads it to the end into records of its own (touching no store),
// and a Put that puts those records into a store (store/store.h). A reading notes what it saw of
// the file names it opened (data_file.h) in its records; malformed lines are skipped silently.
// The load (loading/load.h) runs them in its order.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "loading/data_file.h"

namespace tavrel {

class LoadObserver;
struct StoreData;

// What reading one game file gave: whether it opened, its records and what opening it noted.
template <typename Records>
struct FileRead {
  bool opened = false;
  Records records;
  DataFileNotices notices;
};

// Puts `read`'s records into `store` with `put`; returns whether its file opened.
template <typename Records>
bool PutRead(StoreData& store, FileRead<Records> read, void (*put)(StoreData&, Records&)) {
  put(store, read.records);
  return read.opened;
}

// The store's shapes of the headers and maps.
using OfficeNames = std::map<std::string, std::string>;
using RoleIds = std::unordered_map<std::string, int32_t>;
using CityNames = std::unordered_map<int32_t, std::string>;
using MonsterMaps = std::unordered_map<int32_t, std::set<int32_t>>;
using ArmyMaps = std::unordered_map<std::string, std::set<int32_t>>;

// data/officer.h (officeNames), data/Players.h (roleIds), data/stage.h (cityNames). A symbol or
// number defined again takes the later definition.
FileRead<OfficeNames> ReadOfficerHeaderRecords(const std::filesystem::path& folder);
FileRead<RoleIds> ReadRoleHeaderRecords(const std::filesystem::path& folder);
FileRead<CityNames> ReadStageHeaderRecords(const std::filesystem::path& folder);
void PutOfficeNames(StoreData& store, OfficeNames& names);
void PutRoleIds(StoreData& store, RoleIds& ids);
void PutCityNames(StoreData& store, CityNames& names);

// data/monstermap.txt (monsterMaps) and data/army.txt (armyMaps); `observer` (if any) hears the
// map number of each placement line.
FileRead<MonsterMaps> ReadMonsterMapRecords(const std::filesystem::path& folder, LoadObserver* observer);
FileRead<ArmyMaps> ReadArmyRecords(const std::filesystem::path& folder, LoadObserver* observer);
void PutMonsterMaps(StoreData& store, MonsterMaps& maps);
void PutArmyMaps(StoreData& store, ArmyMaps& maps);

// The characters (data/Players.txt): loading/character_file.h. The drop tables
// (data/DROPITEM.TXT): loading/drop_table_file.h. The lucky bags and items (data/item.txt,
// data/item2.txt): loading/item_files.h.

// The line that reports a drop line whose id `id` was already seen: "dropitem id(N) duplicate !!!".
// The load returns these lines (LoadReport::duplicateDropLines); its callers say where they go.
std::string DuplicateDropIdLine(int32_t id);

// The office symbol filed under exactly `text` in `officeNames` (a store's officeNames as read),
// or `text` itself.
std::string LookupOfficeName(const OfficeNames& officeNames, const std::string& text);

}  // namespace tavrel
