#pragma once
// The readers one file at a time, for the readers' own tests: each reads its file of a game folder
// and puts it into a store at once (the process's current store unless told), as the load does
// for that file. What the readers see but the containers forget goes into the store's facts, or
// to `observer` when one is given.
#include <cstddef>
#include <filesystem>
#include <optional>

#include "store/current_store.h"

namespace tavrel {

class LoadObserver;

// data/officer.h, data/Players.h, data/stage.h; false when the file could not be opened.
bool ReadOfficerHeader(const std::filesystem::path& folder, StoreData& store = CurrentStore());
bool ReadRoleHeader(const std::filesystem::path& folder, StoreData& store = CurrentStore());
bool ReadStageHeader(const std::filesystem::path& folder, StoreData& store = CurrentStore());
// data/monstermap.txt and data/army.txt.
void ReadMonsterMapFile(const std::filesystem::path& folder, LoadObserver* observer = nullptr,
                        StoreData& store = CurrentStore());
void ReadArmyFile(const std::filesystem::path& folder, LoadObserver* observer = nullptr,
                  StoreData& store = CurrentStore());

// data/Players.txt, after the five above in the load's order (the character file read ahead
// meanwhile); false when it could not be opened.
bool ReadCharacterFile(const std::filesystem::path& folder, StoreData& store = CurrentStore());

// data/DROPITEM.TXT in place of the store's drop tables (a line repeating an id dropped whole, as
// the load drops it).
bool ReadDropTableFile(const std::filesystem::path& folder, LoadObserver* observer = nullptr,
                       StoreData& store = CurrentStore());

// The lucky-bag pass and the item pass over data/item.txt and data/item2.txt, each reading the
// files itself (loading/item_files.h says what they return).
std::optional<size_t> ReadLuckyBags(const std::filesystem::path& folder, StoreData& store = CurrentStore());
bool ReadItems(const std::filesystem::path& folder, StoreData& store = CurrentStore());

// The store emptied, then the four above in the load's order (characters, drop tables, lucky bags,
// items).
void ReadEveryFile(const std::filesystem::path& folder, StoreData& store = CurrentStore());

}  // namespace tavrel
