#pragma once
// What every fuzz target shares: a temporary game folder whose data/ holds a small valid game data
// set; a target replaces one file of it with the fuzzer's bytes and runs the whole load and a
// round of views over what was loaded.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrel::fuzz {

// The folder, made with the valid set on first use.
const std::filesystem::path& DataFolder();
// The same, made the current folder (for the command line's relative paths).
void EnterDataFolder();

// Writes `bytes` as data/<name> for each of `names`.
void WriteDataFile(std::initializer_list<const char*> names, std::string_view bytes);

// The load of the folder (LoadGameData), then each view once over what it loaded.
void LoadAndLookAround();

// Each of `names` made the fuzzer's bytes, then LoadAndLookAround.
int FuzzReader(std::initializer_list<const char*> names, const uint8_t* data, size_t size);

}  // namespace tavrel::fuzz
