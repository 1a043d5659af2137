#pragma once
// data/item.txt and data/item2.txt, read once for both of the load's passes over them: the lucky
// bags (values as read) and every item (values in simplified GBK). Reading them touches nothing
// shared, so it can run on another thread while the calling thread reads the other files; the
// calling thread then puts the records into the store, in the order and with the effects of
// reading the two passes one after the other.
#include <cstddef>
#include <cstdint>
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
  // The items' positions by name, as g_itemsByName would hold them with both files' items at the
  // start of an empty g_items.
  std::map<std::string, size_t> index;
  DataFileNotices notices;  // of both files, item.txt's first
};

// Reads both files in this thread (item2.txt ahead meanwhile). Touches no store container and
// tells no observer.
ItemFilesRead ReadItemFileRecords();
// data/item2.txt alone, and both files with item2.txt's reading given.
ItemFileRecords ReadSecondItemFile();
ItemFilesRead ReadItemFileRecords(ReadAhead<ItemFileRecords>& second);

// Pass 1 into g_luckyBags and g_luckyBagsByDrop: returns the items of both files, or nothing
// when data/item.txt was not opened. Pass 2 (which moves the items into the store) comes after.
// `observer` (if any) hears where item.txt's records end in the store.
std::optional<size_t> PutLuckyBags(ItemFilesRead& read, LoadObserver* observer);
// Pass 2 into g_items and g_itemsByName: false when data/item.txt was not opened.
bool PutItems(ItemFilesRead& read, LoadObserver* observer);
// Pass 1, then pass 2; returns what pass 1 returns.
std::optional<size_t> PutItemFiles(ItemFilesRead& read, LoadObserver* observer);

// Reads the item files ahead (loading/read_ahead.h) from construction on. Destroyed before Take,
// it waits for the reading, if it started, and drops the records.
class ItemFilesAhead {
 public:
  // Waits for the reading (or does it). Rethrows what the reading threw. Call it once.
  ItemFilesRead Take();

 private:
  // Both queued at once, item2.txt first (item.txt's reading waits for it), so that neither is
  // left to the end of the load's queue.
  ReadAhead<ItemFileRecords> second_{ReadSecondItemFile};
  ReadAhead<ItemFilesRead> ahead_{[this] { return ReadItemFileRecords(second_); }};
};

}  // namespace tavrel
