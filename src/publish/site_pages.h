#pragma once
// The pages of the web site, each made from the store as loaded and in the words the window
// shows: a character's fields, places and drop table; an item's fields, the characters that drop
// it and the lucky bags that hold it, each bag followed to whatever gives it; a lucky bag's
// contents; a drop table's entries and who uses it; and the index. Each returns the page's HTML
// (UTF-8). The pages are made from the store alone, so several can be made at once.
#include <cstddef>
#include <string>

#include "publish/site_paths.h"
#include "store/records.h"
#include "store/store.h"
#include "views/source_trace.h"

namespace tavrel {

struct SiteContext {
  const StoreData& store;      // what the pages show
  const SitePaths& paths;      // of `store`
  const SourceTracer& tracer;  // the items' sources
  std::string titleUtf8;       // the site's name
};

// The name as a page shows it: "（无名）" for a record without one (UTF-8).
std::string ShownName(const std::string& nameGbk);

// The file the record of `store.items` at `position` was read from ("data/item.txt" or
// "data/item2.txt").
const char* ItemFileOf(const StoreData& store, size_t position);

std::string CharacterPage(const SiteContext& site, size_t position);
std::string ItemPage(const SiteContext& site, size_t position);
std::string BagPage(const SiteContext& site, size_t position);
std::string DropTablePage(const SiteContext& site, const DropTable& table);
std::string IndexPage(const SiteContext& site);

// The index's list the item falls in: the type filter's first choice that selects its `type`
// (FindItemTypeFilterChoice), or -1 for none; and that list's name (UTF-8; "其他" for -1).
int ItemListChoice(const ItemStruct& item);
std::string ItemListName(int choice);

}  // namespace tavrel
