#pragma once
// What the web site gives programs and its search: data.json and the files it names (every record
// as the pages show it, and the search index) and search-index.js (the names, their pages and the pinyin readings of
// their characters, for the index page's search as you type).
#include <cstddef>
#include <string>
#include <vector>

#include "publish/site_paths.h"

namespace tavrel {

// The search's index, as compact JSON: {"kinds": ["角色", "物品", "福袋"], "folders": [their page
// folders], "entries": [[name, kind] or [name, kind, file]], "readings": {CHARACTER: "reading
// reading"}, "simplify": {TRADITIONAL: SIMPLIFIED}}. Characters first, then items, then lucky bags,
// in list order; a page's file is given only where it is not the name followed by ".html";
// readings and simplified forms only for the characters that the names hold.
std::string SiteSearchJson(const SitePaths& paths);

// One file of the site: its path (UTF-8, '/' between folders) and its content.
struct SiteFile {
  std::string path;
  std::string content;
};

// The most bytes one file of the records holds: hosts take files up to a size (25 MiB on some).
inline constexpr size_t kSiteDataPartBytes = 10'000'000;

// The records for people who build on them, without blanks, as files of at most
// kSiteDataPartBytes: data.json first, which names the others, {"title", "fields": {"character":
// {"keys": [KEY], "labels": [LABEL]}, "item": {...}}, "files": {"characters": [PATH],
// "items": [PATH], "bags": [PATH], "drop_tables": [PATH], "search": [PATH]}}; then the files it
// names in that order, each a JSON array of records of its kind (the records of a kind in list
// order across its files): characters {"name", "page", "line", "drop_id", "fields": [[K, VALUE]
// or [K, VALUE, RAW]], "places": [[MAP, NAME]]}, items {"name", "page", "file", "line", "list",
// "fields", "dropped_by": [NAME], "in_bags": [NAME]}, bags {"name", "page", "drop_id"}, drop
// tables {"id", "page", "line", "entries": [[ITEM, PROBABILITY, I]], "characters": [NAME],
// "bags": [NAME]}; and data/search.json, the search's index. K is the field's key by its place in
// "fields"' keys of its kind; VALUE reads as the pages show it, RAW is the value before it was
// put into words, where that differs; I is the item's place among all items, or null where no
// item has the name. A record longer than `partBytes` has a file of its own.
// A drop table's "page" is null where the tables have no pages (`dropPages` false).
std::vector<SiteFile> SiteDataFiles(const SitePaths& paths, const std::string& titleUtf8, const std::string& searchJson,
                                    size_t partBytes = kSiteDataPartBytes, bool dropPages = true);

// The search of every page, in shards, so that a query downloads only the names it can match:
// search/index.js, {"kinds", "folders", "buckets", "shards": [NAME], "simplify"}, and per shard
// search/NAME.js, {"entries": [[name, kind] or [name, kind, file]], "readings": {...}}, each a
// call TAVREL_SEARCH_LOADED(NAME, OBJECT) ("index" for the first). A query's first character
// picks its shard, which holds every name that can match it: "l-x" for a letter x (the names with
// that ASCII letter, or a character with a reading starting with x; ü's "v" also under "u"),
// "o-HH" for another ASCII character (its hex code), "c-N" for any other character (its
// simplified form's code point modulo kSearchBuckets). Entries keep list order.
inline constexpr int kSearchBuckets = 64;
std::vector<SiteFile> SiteSearchFiles(const SitePaths& paths);

}  // namespace tavrel
