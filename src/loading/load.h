#pragma once
// The load: every game file of a game folder's data/ read into a store, in one fixed order,
// replacing what the store held. It shows nothing: it returns what happened, for the
// caller to show (the window as message boxes, tavrel-cli on standard error).
#include <filesystem>
#include <string>
#include <vector>

#include "loading/data_file.h"

namespace tavrel {

// Set while a load reads (the whole load, or its drop table step): a load asked for meanwhile
// changes nothing and says so.
extern bool g_loadingAll;
extern bool g_loadingDrops;

struct LoadReport {
  bool busy = false;            // a load was running already: nothing was read or emptied
  bool charactersRead = false;  // data/Players.txt opened (else the load stopped after the headers)
  bool dropTablesRead = false;  // data/DROPITEM.TXT opened
  bool dropTableFileMissing = false;  // data/DROPITEM.TXT not found (not: its step was busy)
  // What the user is told, in GBK and in order: a file that was not found, a busy step, then
  // each name that stood for several files (naming the one read).
  std::vector<std::string> messages;
  // The names that stood for several files, in the order their files were read.
  DataFileNotices notices;
  // "dropitem id(N) duplicate !!!" for each drop line whose id was already seen, in line order.
  std::vector<std::string> duplicateDropLines;
};

struct StoreData;

// Empties `store` and reads every file of `folder`/data into it, with what the readers see but the
// containers do not keep in its `facts`. The messages name the files as data/... whatever the
// folder.
LoadReport LoadGameData(const std::filesystem::path& folder, StoreData& store);
// The same into the process's current store (store/current_store.h).
LoadReport LoadGameData(const std::filesystem::path& folder);

}  // namespace tavrel
