#pragma once
// The readers of the game files. Each opens its file relative to the current folder, reads it to
// the end and files what it finds in the store (store/store.h). A reader that returns bool returns
// false only when its file cannot be opened; malformed lines are skipped silently.
#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

// data/DROPITEM.TXT into g_dropTables and g_itemDropIds. A line whose id was already seen is
// reported on the duplicate-report stream and dropped whole.
bool ReadDropTableFile();

// Where ReadDropTableFile writes "dropitem id(N) duplicate !!!" lines: standard output unless
// changed; null discards them. Returns the stream used before.
std::ostream* SetDuplicateReportStream(std::ostream* stream);

// data/Players.txt into g_players and g_dropOwners, after running ReadOfficerHeader,
// ReadRoleHeader, ReadStageHeader, ReadMonsterMapFile and ReadArmyFile, in that order. The file
// itself is read ahead in parts while the last four run; the calling thread files it
// (loading/character_file.h, which the load uses to file the drop owners later).
bool ReadCharacterFile();

// data/officer.h into g_officeNames, data/Players.h into g_roleIds, data/stage.h into g_cityNames.
bool ReadOfficerHeader();
bool ReadRoleHeader();
bool ReadStageHeader();

// The office symbol filed under exactly `text` in `officeNames` (g_officeNames as read), or `text`
// itself.
std::string LookupOfficeName(const std::map<std::string, std::string>& officeNames, const std::string& text);

// data/monstermap.txt into g_monsterMaps; data/army.txt into g_armyMaps.
void ReadMonsterMapFile();
void ReadArmyFile();

// Pass 1 over data/item.txt then data/item2.txt: the lucky bags into g_luckyBags and
// g_luckyBagsByDrop; returns how many items the two files hold. Pass 2 over the same files: every
// item into g_items and g_itemsByName. Both fail (nothing, false) when data/item.txt cannot be
// opened; data/item2.txt is then not read. The load runs both from one reading of the files
// (loading/item_files.h).
std::optional<size_t> ReadLuckyBags();
bool ReadItems();
