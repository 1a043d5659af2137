/*
 * Runs the loading code one file at a time: a record reader parses a file of the folder, then a
 * Put function moves the result into the given store. Later steps use what earlier ones stored, so
 * order matters within the character file and in ReadEveryFile.
 */
#include "support/file_readers.h"

#include <string>
#include <utility>
#include <vector>

#include "loading/character_file.h"
#include "loading/drop_table_file.h"
#include "loading/item_files.h"
#include "loading/load_facts_recorder.h"
#include "loading/readers.h"

namespace tavrel {

bool ReadOfficerHeader(const std::filesystem::path& folder, StoreData& store) {
  return PutRead(store, ReadOfficerHeaderRecords(folder), PutOfficeNames);
}

bool ReadRoleHeader(const std::filesystem::path& folder, StoreData& store) {
  return PutRead(store, ReadRoleHeaderRecords(folder), PutRoleIds);
}

bool ReadStageHeader(const std::filesystem::path& folder, StoreData& store) {
  return PutRead(store, ReadStageHeaderRecords(folder), PutCityNames);
}

void ReadMonsterMapFile(const std::filesystem::path& folder, LoadObserver* observer, StoreData& store) {
  // The recorder writes into this store's facts and stands in when the caller gives no observer.
  // It is a local, so it serves for this one call.
  LoadFactsRecorder facts(store.facts);
  PutRead(store, ReadMonsterMapRecords(folder, observer != nullptr ? observer : &facts), PutMonsterMaps);
}

void ReadArmyFile(const std::filesystem::path& folder, LoadObserver* observer, StoreData& store) {
  LoadFactsRecorder facts(store.facts);
  PutRead(store, ReadArmyRecords(folder, observer != nullptr ? observer : &facts), PutArmyMaps);
}

bool ReadCharacterFile(const std::filesystem::path& folder, StoreData& store) {
  ReadOfficerHeader(folder, store);
  // The reading is given store.officeNames, so the officer header has to be in the store before
  // this line. The header's result is not checked: a missing header does not stop the character
  // file.
  CharacterFileReading reading(folder, store.officeNames);
  ReadRoleHeader(folder, store);
  ReadStageHeader(folder, store);
  ReadMonsterMapFile(folder, nullptr, store);
  ReadArmyFile(folder, nullptr, store);
  std::vector<PlayerStruct> characters = reading.TakeCharacters();
  PutCharacters(store, characters);
  DropOwners owners = reading.TakeDropOwners();
  PutDropOwners(store, owners);
  // Reports on the character file alone, whatever became of the headers and map files.
  return reading.IsOpen();
}

bool ReadDropTableFile(const std::filesystem::path& folder, LoadObserver* observer, StoreData& store) {
  // The observer is handed on as it is, null included; no recorder takes its place here.
  DropTableFileRead read = ReadDropTableRecords(folder, observer);
  PutDropTables(store, read);
  return read.opened;
}

std::optional<size_t> ReadLuckyBags(const std::filesystem::path& folder, StoreData& store) {
  ItemFilesRead read = ReadItemFileRecords(folder);
  // The files are parsed before the recorder exists: the facts noted through it come from the put
  // step.
  LoadFactsRecorder facts(store.facts);
  return PutLuckyBags(store, read, &facts);
}

bool ReadItems(const std::filesystem::path& folder, StoreData& store) {
  ItemFilesRead read = ReadItemFileRecords(folder);
  LoadFactsRecorder facts(store.facts);
  return PutItems(store, read, &facts);
}

void ReadEveryFile(const std::filesystem::path& folder, StoreData& store) {
  // Emptied first so that nothing from an earlier folder mixes in. The results below are dropped,
  // so a file that does not open does not keep the later ones from being read.
  store.Clear();
  ReadCharacterFile(folder, store);
  ReadDropTableFile(folder, nullptr, store);
  ReadLuckyBags(folder, store);
  ReadItems(folder, store);
}

}  // namespace tavrel
