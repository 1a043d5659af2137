#pragma once
// What the web site gives programs and its search: data.json (every record as the pages show it,
// and the search index) and search-index.js (the names, their pages and the pinyin readings of
// their characters, for the index page's search as you type).
#include <string>

#include "publish/site_paths.h"

namespace tavrel {

// The search's index, as compact JSON: {"kinds": ["角色", "物品", "福袋"], "folders": [their page
// folders], "entries": [[name, kind] or [name, kind, file]], "readings": {CHARACTER: "reading
// reading"}, "simplify": {TRADITIONAL: SIMPLIFIED}}. Characters first, then items, then lucky bags,
// in list order; a page's file is given only where it is not the name followed by ".html";
// readings and simplified forms only for the characters that the names hold.
std::string SiteSearchJson(const SitePaths& paths);

// search-index.js: one statement setting window.TAVREL_SEARCH to the index.
std::string SiteSearchScript(const std::string& searchJson);

// data.json, without blanks: {"title", "fields": {"character": {"keys": [KEY], "labels":
// [LABEL]}, "item": {...}}, "characters": [{"name", "page", "line", "drop_id", "fields": [[K,
// VALUE] or [K, VALUE, RAW]], "places": [[MAP, NAME]]}], "items": [{"name", "page", "file",
// "line", "list", "fields", "dropped_by": [NAME], "in_bags": [NAME]}], "bags": [{"name", "page",
// "drop_id"}], "drop_tables": [{"id", "page", "line", "entries": [[ITEM, PROBABILITY, I]],
// "characters": [NAME], "bags": [NAME]}], "search": the index}. K is the field's key by its place
// in "fields"' keys of its kind; VALUE reads as the pages show it, RAW is the value before it was
// put into words, where that differs; I is the item's place in "items", or null where no item has
// the name.
std::string SiteDataJson(const SitePaths& paths, const std::string& titleUtf8, const std::string& searchJson);

}  // namespace tavrel
