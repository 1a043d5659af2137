#pragma once
// One writer per data file (or group of alike files); each composes its file from the world's
// plan and its own fixed-seed chance, so one file's content never depends on another's writer.
#include <filesystem>

#include "world.h"

namespace sample {

void WriteHeaders(const World& world, const std::filesystem::path& dataDir);     // officer.h, Players.h, stage.h
void WriteDropTables(const World& world, const std::filesystem::path& dataDir);  // DROPITEM.TXT
void WriteCharacters(const World& world, const std::filesystem::path& dataDir);  // Players.txt
void WriteItems(const World& world, const std::filesystem::path& dataDir);       // item.txt, item2.txt
void WritePlacements(const World& world, const std::filesystem::path& dataDir);  // monstermap.txt, army.txt

}  // namespace sample
