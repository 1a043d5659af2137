// data/item.txt and data/item2.txt: [item] blocks. The load reads them in two passes: pass 1
// keeps the lucky bags (items whose `type` names itemTypeLetto) with the drop table they open
// into, values as read; pass 2 keeps every item, values in simplified GBK. One reading of each
// file serves both passes.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/block_reader.h"
#include "loading/entry_list.h"
#include "loading/item_files.h"
#include "loading/item_name_index.h"
#include "loading/load_observer.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "platform/byte_facts.h"
#include "platform/text_codec.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

constexpr std::string_view kLuckyBagType = "itemTypeLetto";
constexpr std::string_view kConvertedNameKey = "code_gb2312";

// One [item] block: its entries with their values as read, name (simplified GBK), header line,
// drop id, and whether it has shown itself to be a lucky bag so far.
class ItemBlock {
 public:
  explicit ItemBlock(ItemFileRecords& records) : records_(records) {}
  void Begin(int32_t line) { line_ = line; }
  void Entry(std::string_view key, std::string_view value);
  void End();

 private:
  // The record of the block, its values as read (`asRead`) or converted.
  void Build(ItemStruct& item, bool asRead);

  ItemFileRecords& records_;
  EntryList entries_;
  std::vector<size_t> convertedNames_;  // the entries added with the converted name
  std::string name_;
  std::string converted_;
  int32_t line_ = 0;
  int32_t dropId_ = 0;
  bool luckyBag_ = false;
};

void ItemBlock::Entry(std::string_view key, std::string_view value) {
  if (key == "type" && value.find(kLuckyBagType) != std::string_view::npos) luckyBag_ = true;
  if (key == "use_magic_id" && luckyBag_) {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) dropId_ = dropId;
  }
  entries_.Add(key, value);
  if (key == "code") {
    tavrel::ToSimplifiedGbk(value, name_);
    convertedNames_.push_back(entries_.size());
    entries_.Add(kConvertedNameKey, name_);
  }
}

void ItemBlock::Build(ItemStruct& item, bool asRead) {
  item.name = std::string(name_);
  item.line = line_;
  item.dropId = dropId_;
  if (asRead) {
    entries_.CopyTo(item.fields);
    return;
  }
  // Every value read is converted; the added name pairs already hold converted text (a
  // `code_gb2312` line of the file itself is converted like any other). Most values are numbers
  // and symbols, ASCII, which converts to itself: those are copied once, straight into the record.
  size_t nextAdded = 0;
  entries_.CopyTo(item.fields, [&](size_t index, const std::string& value) -> std::string_view {
    if (nextAdded < convertedNames_.size() && convertedNames_[nextAdded] == index) {
      ++nextAdded;
      return value;
    }
    if (tavrel::IsAscii(value)) return value;
    tavrel::ToSimplifiedGbk(value, converted_);
    return converted_;
  });
}

void ItemBlock::End() {
  if (luckyBag_) {
    records_.bagDrops.emplace_back(dropId_, name_);
    Build(records_.luckyBags.emplace_back(), true);
  }
  Build(records_.items.emplace_back(), false);
  entries_.Clear();
  convertedNames_.clear();
  name_.clear();
  dropId_ = 0;
  luckyBag_ = false;
}

void ReadItemFile(const char* path, ItemFileRecords& records) {
  ItemBlock block(records);
  records.opened = ReadBlocks(path, "[item]", block).has_value();
}

void TellItemFileRead(bool luckyBagPass, size_t end) {
  if (LoadObserver* observer = CurrentLoadObserver()) observer->ItemFileRead("data/item.txt", luckyBagPass, end);
}

void FileBags(ItemFileRecords& records) {
  for (const auto& [dropId, name] : records.bagDrops) g_luckyBagsByDrop[dropId].insert(name);
  AppendRecords(g_luckyBags, records.luckyBags);
}

}  // namespace

ItemFilesRead ReadItemFileRecords() {
  ItemFilesRead read;
  ReadItemFile("data/item.txt", read.first);
  if (read.first.opened) ReadItemFile("data/item2.txt", read.second);
  return read;
}

std::optional<size_t> FileLuckyBags(ItemFilesRead& read) {
  if (!read.first.opened) return std::nullopt;
  FileBags(read.first);
  TellItemFileRead(true, g_luckyBags.size());
  FileBags(read.second);
  return read.first.items.size() + read.second.items.size();
}

bool FileItems(ItemFilesRead& read) {
  if (!read.first.opened) return false;
  const size_t first = g_items.size();
  g_items.reserve(first + read.first.items.size() + read.second.items.size());
  AppendRecords(g_items, read.first.items);
  TellItemFileRead(false, g_items.size());
  AppendRecords(g_items, read.second.items);
  IndexItemsByName(first);  // the first item of a name stays
  return true;
}

std::optional<size_t> FileItemFiles(ItemFilesRead& read) {
  const std::optional<size_t> items = FileLuckyBags(read);
  FileItems(read);
  return items;
}

std::optional<size_t> ReadLuckyBags() {
  ItemFilesRead read = ReadItemFileRecords();
  return FileLuckyBags(read);
}

bool ReadItems() {
  ItemFilesRead read = ReadItemFileRecords();
  return FileItems(read);
}

std::optional<size_t> ItemFilesAhead::FileIntoStore() {
  ItemFilesRead read = ahead_.Take();
  return FileItemFiles(read);
}
