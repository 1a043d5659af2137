// data/item.txt and data/item2.txt: [item] blocks, read in two passes. Pass 1 keeps the lucky
// bags (items whose `type` names itemTypeLetto) with the drop table they open into; pass 2 keeps
// every item, its values in simplified GBK.
#include <optional>
#include <string>
#include <string_view>

#include "loading/block_reader.h"
#include "loading/entry_list.h"
#include "loading/item_name_index.h"
#include "loading/load_observer.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

enum class ItemPass { LuckyBags, AllItems };

constexpr std::string_view kLuckyBagType = "itemTypeLetto";

// The item being read: its entries, name, header line (0: none open), drop id, and whether it has
// shown itself to be a lucky bag so far.
struct OpenItem {
  EntryList entries;
  std::string name;
  int32_t line = 0;
  int32_t dropId = 0;
  bool luckyBag = false;
};

// The record to store, built once from the open item and sized to it.
void BuildItem(const OpenItem& open, ItemStruct& item) {
  item.name = std::string(open.name);
  item.line = open.line;
  item.dropId = open.dropId;
  open.entries.CopyTo(item.fields);
}

// One [item] block of either pass.
class ItemBlock {
 public:
  explicit ItemBlock(ItemPass pass) : pass_(pass) {}
  void Begin(int32_t line) { open_.line = line; }
  void Entry(std::string_view key, std::string_view value);
  void End();

 private:
  ItemPass pass_;
  OpenItem open_;
};

void ItemBlock::Entry(std::string_view key, std::string_view value) {
  if (key == "type" && value.find(kLuckyBagType) != std::string_view::npos) open_.luckyBag = true;
  if (key == "use_magic_id" && open_.luckyBag) {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) open_.dropId = dropId;
  }
  EntryList::Entry& entry = open_.entries.Add(key);
  if (pass_ == ItemPass::AllItems) {
    tavrel::ToSimplifiedGbk(value, entry.second);
  } else {
    entry.second.assign(value);
  }
  if (key == "code") {
    tavrel::ToSimplifiedGbk(value, open_.name);
    open_.entries.Add("code_gb2312", open_.name);
  }
}

void ItemBlock::End() {
  if (pass_ == ItemPass::LuckyBags) {
    if (open_.luckyBag) {
      g_luckyBagsByDrop[open_.dropId].insert(open_.name);
      BuildItem(open_, g_luckyBags.emplace_back());
    }
  } else {
    BuildItem(open_, g_items.emplace_back());  // filed by name at the end of the pass
  }
  open_.entries.Clear();
  open_.name.clear();
  open_.dropId = 0;
  open_.luckyBag = false;
}

// data/item2.txt is read only after data/item.txt could be read. Returns the items (blocks) of
// both files.
std::optional<size_t> ReadItemFiles(ItemPass pass) {
  ItemBlock block(pass);
  const std::optional<size_t> first = ReadBlocks("data/item.txt", "[item]", block);
  if (!first) return std::nullopt;
  if (LoadObserver* observer = CurrentLoadObserver()) {
    const bool bags = pass == ItemPass::LuckyBags;
    observer->ItemFileRead("data/item.txt", bags, bags ? g_luckyBags.size() : g_items.size());
  }
  return *first + ReadBlocks("data/item2.txt", "[item]", block).value_or(0);
}

}  // namespace

std::optional<size_t> ReadLuckyBags() { return ReadItemFiles(ItemPass::LuckyBags); }

// Pass 2 files the items it read under their names, the first item of a name staying. Sizing
// g_items once by pass 1's count saves growing it step by step (each step a fresh, larger block
// of memory to fault in, the old one thrown away); it is only a hint, the vector still grows.
bool ReadItems(size_t expectedItems) {
  const size_t first = g_items.size();
  g_items.reserve(first + expectedItems);
  if (!ReadItemFiles(ItemPass::AllItems)) return false;
  IndexItemsByName(first);
  return true;
}
