#pragma once
// data/Players.txt read ahead in parts (loading/file_parts.h) while the calling thread reads the
// other files, then taken in two steps: the characters, then the drop owners, which a worker
// joins from the parts meanwhile.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "loading/data_file.h"
#include "loading/readers.h"
#include "store/records.h"

namespace tavrel {

struct StoreData;

using DropOwners = std::map<int32_t, std::set<std::string>>;  // a store's dropOwners

class CharacterFileReading {
 public:
  // Opens data/Players.txt of the game folder `folder` and starts reading its parts ahead, office
  // values looked up in `officeNames`.
  CharacterFileReading(const std::filesystem::path& folder, OfficeNames officeNames);
  // Waits for the readings ahead that are still running, and drops what they read.
  ~CharacterFileReading();
  CharacterFileReading(const CharacterFileReading&) = delete;
  CharacterFileReading& operator=(const CharacterFileReading&) = delete;

  bool IsOpen() const;
  // What opening the file noted.
  const DataFileNotices& Notices() const;
  // Every character of the file, in file order, with the file's line numbers (none when it could
  // not be opened). A worker starts joining the drop owners. Call it once.
  std::vector<PlayerStruct> TakeCharacters();
  // Then the drop owners: each drop id (> 0) with the names its characters had so far.
  DropOwners TakeDropOwners();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Appends `characters` to `store.players` (into an empty store, the list itself).
void PutCharacters(StoreData& store, std::vector<PlayerStruct>& characters);
// Adds `owners` to `store.dropOwners`.
void PutDropOwners(StoreData& store, DropOwners& owners);

}  // namespace tavrel
