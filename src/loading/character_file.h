#pragma once
// data/Players.txt read ahead in parts (loading/file_parts.h) while the calling thread reads the
// headers and maps, then filed in two steps: the characters, then the drop owners, which a worker
// joins from the parts meanwhile. The load files the other files between the two steps; reading
// the file itself (ReadCharacterFile) takes both at once.
#include <memory>

class CharacterFileReading {
 public:
  // Runs ReadOfficerHeader, starts reading data/Players.txt ahead, then runs ReadRoleHeader,
  // ReadStageHeader, ReadMonsterMapFile and ReadArmyFile.
  CharacterFileReading();
  // Waits for the readings ahead that are still running, and drops what they read.
  ~CharacterFileReading();
  CharacterFileReading(const CharacterFileReading&) = delete;
  CharacterFileReading& operator=(const CharacterFileReading&) = delete;

  // The characters into g_players, as ReadCharacterFile files them: false when the file could not
  // be opened. Call it once.
  bool FileCharacters();
  // Then the drop owners into g_dropOwners; nothing when the file could not be opened.
  void FileDropOwners();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
