#pragma once
// data/item.txt and data/item2.txt, read once for both of the load's passes over them: the lucky
// bags (values as read) and every item (values in simplified GBK). Reading them touches nothing
// shared, so it can run on another thread while the calling thread reads the other files; the
// calling thread then puts the records into the store, in the order and with the effects of
// reading the two passes one after the other.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "loading/data_file.h"
#include "loading/read_ahead.h"
#include "store/records.h"

namespace tavrel {

class LoadObserver;
struct StoreData;

// What one item file held: one item per block.
struct ItemFileRecords {
  bool opened = false;
  std::vector<ItemStruct> luckyBags;                      // values as read (Big5)
  std::vector<std::pair<int32_t, std::string>> bagDrops;  // each bag's drop id and name
  std::vector<ItemStruct> items;                          // values in simplified GBK
  DataFileNotices notices;
};

// Both files, item2.txt only when item.txt could be opened.
struct ItemFilesRead {
  ItemFileRecords first;  // their items are moved to `items`
  ItemFileRecords second;
  std::vector<ItemStruct> items;  // both files' items, item.txt's first
  size_t itemsOfFirstFile = 0;
  // The items' positions by name, as a store's itemsByName would hold them with both files' items
  // at the start of its empty items.
  std::map<std::string, size_t> index;
  DataFileNotices notices;  // of both files, item.txt's first
};

// Reads both files of the game folder `folder` in this thread (item2.txt ahead meanwhile).
// Touches no store and tells no observer.
ItemFilesRead ReadItemFileRecords(const std::filesystem::path& folder);
// data/item2.txt alone, and both files with item2.txt's reading given.
ItemFileRecords ReadSecondItemFile(const std::filesystem::path& folder);
ItemFilesRead ReadItemFileRecords(const std::filesystem::path& folder, ReadAhead<ItemFileRecords>& second);

// Pass 1 into `store`'s luckyBags and luckyBagsByDrop: returns the items of both files, or nothing
// when data/item.txt was not opened. Pass 2 (which moves the items into the store) comes after.
// `observer` (if any) hears where item.txt's records end in the store.
std::optional<size_t> PutLuckyBags(StoreData& store, ItemFilesRead& read, LoadObserver* observer);
// Pass 2 into `store`'s items and itemsByName: false when data/item.txt was not opened.
bool PutItems(StoreData& store, ItemFilesRead& read, LoadObserver* observer);
// Pass 1, then pass 2; returns what pass 1 returns.
std::optional<size_t> PutItemFiles(StoreData& store, ItemFilesRead& read, LoadObserver* observer);

// Reads the item files of the game folder `folder` ahead (loading/read_ahead.h) from construction
// on. Destroyed before Take, it waits for the reading, if it started, and drops the records.
class ItemFilesAhead {
 public:
  explicit ItemFilesAhead(const std::filesystem::path& folder);

  // Waits for the reading (or does it). Rethrows what the reading threw. Call it once.
  ItemFilesRead Take();

 private:
  std::filesystem::path folder_;  // before the readings, which use it
  // Both queued at once, item2.txt first (item.txt's reading waits for it), so that neither is
  // left to the end of the load's queue.
  ReadAhead<ItemFileRecords> second_;
  ReadAhead<ItemFilesRead> ahead_;
};

}  // namespace tavrel
