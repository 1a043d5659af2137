#pragma once
// The site's lists: every character, the items of each kind the type filter offers, the lucky
// bags and the drop tables, each on pages of at most kSiteListPageEntries names in pinyin order
// (the drop tables by number), with links to the other pages and to where each first letter
// begins; and the index, which holds the search, the counts and a few names of each list.
#include <cstddef>
#include <string>
#include <vector>

#include "publish/site_data.h"
#include "publish/site_pages.h"

namespace tavrel {

inline constexpr size_t kSiteListPageEntries = 1000;
inline constexpr size_t kSiteIndexEntries = 8;  // names of a list the index shows

struct SiteListEntry {
  std::string path;      // the record's page
  std::string nameUtf8;  // as shown
  std::string key;       // the pinyin order's key
  std::string whereUtf8;  // for a name several records share: which one ("data/item2.txt 第 5 行")
};

struct SiteList {
  std::string stem;       // the pages are list/STEM-1.html, list/STEM-2.html, ...
  std::string titleUtf8;  // "全部角色", the item kind's name, "福袋", "掉落表"
  bool byName = true;     // in pinyin order, with first letters; else by number
  std::vector<SiteListEntry> entries;
};

// The lists of the store as loaded, each in its order (a name's records in file order); the drop
// tables' only where they have pages.
std::vector<SiteList> SiteLists(const SitePaths& paths, bool dropPages = true);

// The key of a GBK name in pinyin order: each character's usual reading, ASCII lowered, other
// characters after the letters; the first letter of a key ("A" .. "Z", or "#").
std::string PinyinKey(const std::string& nameGbk);
std::string FirstLetter(const std::string& key);

std::string ListPagePath(const SiteList& list, size_t page);  // page from 1
size_t ListPageCount(const SiteList& list);
std::string ListPage(const SiteContext& site, const SiteList& list, size_t page);
// `notes`: the site has patch notes (更新.html), which the index links to.
std::string IndexPage(const SiteContext& site, const std::vector<SiteList>& lists, bool notes = false);

}  // namespace tavrel
