#pragma once
// The pages of the web site, each made from the store as loaded and in the words the window
// shows: a character's fields, places and drop table; an item's fields, the characters that drop
// it and the lucky bags that hold it, and through bags at any depth how many characters and bags
// lead to it with the shortest chains; a lucky bag's contents and who gives it; a drop table's
// entries and who uses it; and the index. No page grows with the depth of the bags. Each returns the page's HTML
// (UTF-8). The pages are made from the store alone, so several can be made at once.
#include <cstddef>
#include <string>

#include "publish/site_paths.h"
#include "store/records.h"
#include "store/store.h"
#include "views/drop_chances.h"
#include "views/source_reach.h"
#include "views/source_trace.h"

namespace tavrel {

struct SiteContext {
  const StoreData& store;      // what the pages show
  const SitePaths& paths;      // of `store`
  const SourceTracer& tracer;  // the characters' places
  const SourceGraph& graph;    // the items' sources
  std::string titleUtf8;       // the site's name
  bool dropPages = true;       // the drop tables have pages of their own (else only their owners')
  // Under a drop rule: the chances the pages show (drop tables, characters, items, bags); null:
  // the numbers only, as written.
  const DropChances* chances = nullptr;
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

// The most characters (bags) an item's or a bag's page lists by name, and the most chains it shows.
inline constexpr size_t kSiteListedSources = 200;
inline constexpr size_t kSiteChains = 5;
// The most items a character's (bag's) page lists of what a kill (an opening) gives, and the most
// places an item's page ranks, under a drop rule.
inline constexpr size_t kSiteListedChances = 200;
// The most drop tables a page's chances follow through bags (the pages stay bounded).
inline constexpr size_t kSiteChanceTables = 100;

// Under a drop rule, the line that says which (UTF-8 HTML), for every page that shows a chance.
std::string DropRuleNote(const DropRule& rule);

// The index's list the item falls in: the type filter's first choice that selects its `type`
// (FindItemTypeFilterChoice), or -1 for none; and that list's name (UTF-8; "其他" for -1).
int ItemListChoice(const ItemStruct& item);
std::string ItemListName(int choice);

}  // namespace tavrel
