// data/item.txt and data/item2.txt: [item] blocks. The load reads them in two passes: pass 1
// keeps the lucky bags (items whose `type` names itemTypeLetto) with the drop table they open
// into, values as read; pass 2 keeps every item, values in simplified GBK. One reading of each
// file serves both passes.
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/block_reader.h"
#include "loading/item_files.h"
#include "loading/item_name_index.h"
#include "loading/load_observer.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "platform/byte_facts.h"
#include "platform/text_codec.h"
#include "store/field_list.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

namespace {

constexpr std::string_view kLuckyBagType = "itemTypeLetto";
constexpr std::string_view kConvertedNameKey = "code_gb2312";

// One [item] block: its pairs with their values converted, the values read that the conversion
// changed (a lucky bag keeps its values as read), name (simplified GBK), header line, drop id, and
// whether it has shown itself to be a lucky bag so far. The lists keep their storage from block to
// block; each stored record is an exact-size copy.
class ItemBlock {
 public:
  explicit ItemBlock(ItemFileRecords& records) : records_(records) {}
  void Begin(int32_t line) { line_ = line; }
  void Entry(std::string_view key, std::string_view value);
  void End();

 private:
  // A value as read that its pair in converted_ holds converted: the pair's index, and where the
  // value lies in originalText_.
  struct Original {
    size_t pair;
    size_t begin;
    size_t size;
  };

  void KeepOriginal(std::string_view value);
  // The block's pairs with their values as read.
  void BuildAsRead(FieldList& fields) const;
  // The record of the block with `fields` as its pairs.
  void Store(ItemStruct& item, const FieldList& fields) const;

  ItemFileRecords& records_;
  FieldList converted_;
  std::vector<Original> originals_;
  std::string originalText_;
  FieldList asRead_;  // scratch for a lucky bag's pairs
  std::string name_;
  std::string value_;  // scratch for a converted value
  int32_t line_ = 0;
  int32_t dropId_ = 0;
  bool luckyBag_ = false;
};

void ItemBlock::KeepOriginal(std::string_view value) {
  originals_.push_back({converted_.size(), originalText_.size(), value.size()});
  originalText_.append(value);
}

void ItemBlock::Entry(std::string_view key, std::string_view value) {
  if (key == "type" && value.find(kLuckyBagType) != std::string_view::npos) luckyBag_ = true;
  if (key == "use_magic_id" && luckyBag_) {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) dropId_ = dropId;
  }
  if (key == "code") {
    // The name, converted, is the value's converted form, and the added pair holds it as read and
    // converted alike (a `code_gb2312` line of the file itself is converted like any other value).
    tavrel::ToSimplifiedGbk(value, name_);
    KeepOriginal(value);
    converted_.emplace_back(key, name_);
    converted_.emplace_back(kConvertedNameKey, name_);
  } else if (tavrel::IsAscii(value)) {  // most values: numbers and symbols, which convert to themselves
    converted_.emplace_back(key, value);
  } else {
    tavrel::ToSimplifiedGbk(value, value_);
    KeepOriginal(value);
    converted_.emplace_back(key, value_);
  }
}

void ItemBlock::BuildAsRead(FieldList& fields) const {
  fields.clear();
  size_t next = 0;  // the next of originals_
  for (size_t i = 0; i < converted_.size(); ++i) {
    const auto [key, value] = converted_[i];
    if (next < originals_.size() && originals_[next].pair == i) {
      const Original& original = originals_[next++];
      fields.emplace_back(key, std::string_view(originalText_).substr(original.begin, original.size));
    } else {
      fields.emplace_back(key, value);
    }
  }
}

void ItemBlock::Store(ItemStruct& item, const FieldList& fields) const {
  item.name = name_;
  item.line = line_;
  item.dropId = dropId_;
  item.fields = fields;
}

void ItemBlock::End() {
  if (luckyBag_) {
    records_.bagDrops.emplace_back(dropId_, name_);
    BuildAsRead(asRead_);
    Store(records_.luckyBags.emplace_back(), asRead_);
  }
  Store(records_.items.emplace_back(), converted_);
  converted_.clear();
  originals_.clear();
  originalText_.clear();
  name_.clear();
  dropId_ = 0;
  luckyBag_ = false;
}

void ReadItemFile(const std::filesystem::path& folder, const char* path, ItemFileRecords& records) {
  ItemBlock block(records);
  records.opened = ReadBlocks(folder, path, "[item]", block, records.notices).has_value();
}

void TellItemFileRead(LoadObserver* observer, bool luckyBagPass, size_t end) {
  if (observer != nullptr) observer->ItemFileRead("data/item.txt", luckyBagPass, end);
}

void PutBags(StoreData& store, ItemFileRecords& records) {
  for (const auto& [dropId, name] : records.bagDrops) store.luckyBagsByDrop[dropId].insert(name);
  AppendRecords(store.luckyBags, records.luckyBags);
}

}  // namespace

ItemFileRecords ReadSecondItemFile(const std::filesystem::path& folder) {
  ItemFileRecords records;
  ReadItemFile(folder, "data/item2.txt", records);
  return records;
}

ItemFilesRead ReadItemFileRecords(const std::filesystem::path& folder, ReadAhead<ItemFileRecords>& second) {
  ItemFilesRead read;
  // item2.txt counts only when item.txt opens (else what was read of it, and the names noted, are
  // dropped).
  ReadItemFile(folder, "data/item.txt", read.first);
  if (read.first.opened) read.second = second.Take();
  AddDataFileNotices(read.notices, std::move(read.first.notices));
  AddDataFileNotices(read.notices, std::move(read.second.notices));
  // One list of both files' items, made here rather than where they are filed.
  read.itemsOfFirstFile = read.first.items.size();
  read.items.swap(read.first.items);
  if (!read.second.items.empty()) {
    read.items.reserve(read.items.size() + read.second.items.size());
    std::move(read.second.items.begin(), read.second.items.end(), std::back_inserter(read.items));
    read.second.items.clear();
  }
  std::vector<std::string_view> names;
  names.reserve(read.items.size());
  for (const ItemStruct& item : read.items) names.emplace_back(item.name);
  IndexNames(names, 0, read.index);
  return read;
}

ItemFilesRead ReadItemFileRecords(const std::filesystem::path& folder) {
  ReadAhead<ItemFileRecords> second([&folder] { return ReadSecondItemFile(folder); });  // read ahead meanwhile
  return ReadItemFileRecords(folder, second);
}

std::optional<size_t> PutLuckyBags(StoreData& store, ItemFilesRead& read, LoadObserver* observer) {
  if (!read.first.opened) return std::nullopt;
  PutBags(store, read.first);
  TellItemFileRead(observer, true, store.luckyBags.size());
  PutBags(store, read.second);
  return read.items.size();
}

bool PutItems(StoreData& store, ItemFilesRead& read, LoadObserver* observer) {
  if (!read.first.opened) return false;
  const size_t first = store.items.size();
  // Into an empty store the records are taken as they are (AppendRecords).
  AppendRecords(store.items, read.items);
  TellItemFileRead(observer, false, first + read.itemsOfFirstFile);
  // The first item of a name stays: into an empty store, the index read with the items is that.
  if (first == 0 && store.itemsByName.empty()) {
    store.itemsByName.swap(read.index);
  } else {
    IndexItemsByName(store, first);
  }
  return true;
}

std::optional<size_t> PutItemFiles(StoreData& store, ItemFilesRead& read, LoadObserver* observer) {
  const std::optional<size_t> items = PutLuckyBags(store, read, observer);
  PutItems(store, read, observer);
  return items;
}

ItemFilesAhead::ItemFilesAhead(const std::filesystem::path& folder)
    : folder_(folder),
      second_([this] { return ReadSecondItemFile(folder_); }),
      ahead_([this] { return ReadItemFileRecords(folder_, second_); }) {}

ItemFilesRead ItemFilesAhead::Take() { return ahead_.Take(); }

}  // namespace tavrel
