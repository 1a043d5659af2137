#pragma once
// The web site's stylesheet and script, written by us, fetched from nowhere.
#include <string>
#include <string_view>

namespace tavrel {

// site.css: a layout that reads on a desktop and on a 360 px phone.
extern const std::string_view kSiteStylesheet;
// site.js: every page's search as you type, by any part of a name, in simplified or traditional
// characters, or in pinyin (full syllables, initials, mixed, the last syllable cut short). It
// loads search/index.js when the box is first used (focus or a key) and then the shard of each
// first character asked about, saying 正在载入搜索… until it can answer; the name itself comes
// first, then names that start with the query, then the rest, each in list order, 100 shown with
// a link to all. The index's ?q=TEXT starts it with TEXT (&all: every answer shown). Pages work
// without it.
extern const std::string_view kSiteScript;

// _config.yml: a jekyll build of the folder keeps the pages whose names start with '_'.
extern const std::string_view kSiteJekyllConfig;

// favicon.ico: the program's icon at 16, 32 and 48 pixels.
std::string SiteFavicon();

}  // namespace tavrel
