// data/item.txt and data/item2.txt: [item] blocks, read in two passes. Pass 1 keeps the lucky
// bags (items whose `type` names itemTypeLetto) with the drop table they open into; pass 2 keeps
// every item, its values in simplified GBK.
#include <string>
#include <string_view>

#include "loading/line_rules.h"
#include "loading/readers.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace {

enum class ItemPass { LuckyBags, AllItems };

constexpr std::string_view kLuckyBagType = "itemTypeLetto";

// The item being read and whether it has shown itself to be a lucky bag so far.
struct OpenItem {
  ItemStruct item;
  bool luckyBag = false;
};

void AddItemEntry(ItemPass pass, std::string& key, std::string& value, OpenItem& open) {
  ItemStruct& item = open.item;
  if (key == "type" && value.find(kLuckyBagType) != std::string::npos) open.luckyBag = true;
  if (key == "use_magic_id" && open.luckyBag) {
    const int32_t dropId = ReadDecimal(value);
    if (dropId > 0) item.dropId = dropId;
  }
  if (key == "code") {
    item.name = ToSimplifiedGbk(value);
    item.fields.emplace_back(std::move(key), pass == ItemPass::AllItems ? item.name : std::move(value));
    item.fields.emplace_back("code_gb2312", item.name);
    return;
  }
  if (pass == ItemPass::AllItems) value = ToSimplifiedGbk(value);
  item.fields.emplace_back(std::move(key), std::move(value));
}

// Copies are stored, sized to the record; the scratch record keeps its storage for the next item.
void StoreItem(ItemPass pass, OpenItem& open) {
  ItemStruct& item = open.item;
  if (pass == ItemPass::LuckyBags) {
    if (open.luckyBag) {
      g_luckyBagsByDrop[item.dropId].insert(item.name);
      g_luckyBags.push_back(item);
    }
  } else {
    g_itemsByName.try_emplace(item.name, item);  // the first item of a name stays
    g_items.push_back(item);
  }
  item.Clear();
  open.luckyBag = false;
}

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
    if (open.item.line != 0) StoreItem(pass, open);
    open.item.line = file.LineNumber();
  }
  if (open.item.line != 0) StoreItem(pass, open);
  return true;
}

// data/item2.txt is read only after data/item.txt could be read.
bool ReadItemFiles(ItemPass pass) {
  if (!ReadItemFile("data/item.txt", pass)) return false;
  ReadItemFile("data/item2.txt", pass);
  return true;
}

}  // namespace

bool ReadLuckyBags() { return ReadItemFiles(ItemPass::LuckyBags); }
bool ReadItems() { return ReadItemFiles(ItemPass::AllItems); }
