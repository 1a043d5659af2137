// data/item.txt and data/item2.txt: [item] blocks, read in two passes. Pass 1 keeps the lucky
// bags (items whose `type` names itemTypeLetto) with the drop table they open into; pass 2 keeps
// every item, its values in simplified GBK.
#include <string>
#include <string_view>

#include "loading/entry_list.h"
#include "loading/item_name_index.h"
#include "loading/line_rules.h"
#include "loading/readers.h"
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

void AddItemEntry(ItemPass pass, std::string_view key, std::string_view value, OpenItem& open) {
  if (key == "type" && value.find(kLuckyBagType) != std::string_view::npos) open.luckyBag = true;
  if (key == "use_magic_id" && open.luckyBag) {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) open.dropId = dropId;
  }
  EntryList::Entry& entry = open.entries.Add(key);
  if (pass == ItemPass::AllItems) {
    ToSimplifiedGbk(value, entry.second);
  } else {
    entry.second.assign(value);
  }
  if (key == "code") {
    ToSimplifiedGbk(value, open.name);
    open.entries.Add("code_gb2312", open.name);
  }
}

// The record to store, built once from the open item and sized to it.
void BuildItem(const OpenItem& open, ItemStruct& item) {
  item.name = std::string(open.name);
  item.line = open.line;
  item.dropId = open.dropId;
  open.entries.CopyTo(item.fields);
}

void StoreItem(ItemPass pass, OpenItem& open) {
  if (pass == ItemPass::LuckyBags) {
    if (open.luckyBag) {
      g_luckyBagsByDrop[open.dropId].insert(open.name);
      BuildItem(open, g_luckyBags.emplace_back());
    }
  } else {
    BuildItem(open, g_items.emplace_back());  // filed by name at the end of the pass
  }
  open.entries.Clear();
  open.name.clear();
  open.dropId = 0;
  open.luckyBag = false;
}

// Items (headers) the last lucky-bag pass saw: pass 2, which reads the same files right after it,
// sizes g_items by it once instead of growing it step by step (each step a fresh, larger block
// of memory to fault in, the old one thrown away). Only a size hint: the vector still grows as
// needed.
size_t g_itemsSeenByBagPass = 0;

bool ReadItemFile(const char* path, ItemPass pass) {
  SectionedFile file(path, "[item]");
  if (!file.IsOpen()) return false;
  OpenItem open;
  SectionedFile::Line kind;
  while (file.Next(kind)) {
    if (kind == SectionedFile::Line::Entry) {
      AddItemEntry(pass, file.Key(), file.Value(), open);
      continue;
    }
    if (open.line != 0) StoreItem(pass, open);
    open.line = file.LineNumber();
    if (pass == ItemPass::LuckyBags) ++g_itemsSeenByBagPass;
  }
  if (open.line != 0) StoreItem(pass, open);
  return true;
}

// data/item2.txt is read only after data/item.txt could be read. Pass 2 then files the items it
// read under their names, the first item of a name staying.
bool ReadItemFiles(ItemPass pass) {
  const size_t first = g_items.size();
  if (pass == ItemPass::LuckyBags) {
    g_itemsSeenByBagPass = 0;
  } else {
    g_items.reserve(first + g_itemsSeenByBagPass);
  }
  if (!ReadItemFile("data/item.txt", pass)) return false;
  ReadItemFile("data/item2.txt", pass);
  if (pass == ItemPass::AllItems) IndexItemsByName(first);
  return true;
}

}  // namespace

bool ReadLuckyBags() { return ReadItemFiles(ItemPass::LuckyBags); }
bool ReadItems() { return ReadItemFiles(ItemPass::AllItems); }
