#pragma once
// The web site's stylesheet and script, written by us, fetched from nowhere.
#include <string>
#include <string_view>

namespace tavrel {

// site.css: a layout that reads on a desktop and on a 360 px phone.
extern const std::string_view kSiteStylesheet;
// site.js: the index's search as you type over window.TAVREL_SEARCH (search-index.js), by any
// part of a name, in simplified or traditional characters, or in pinyin (full syllables,
// initials, mixed, the last syllable cut short); ?q=TEXT starts it with TEXT. Pages work without it.
extern const std::string_view kSiteScript;

// _config.yml: a jekyll build of the folder keeps the pages whose names start with '_'.
extern const std::string_view kSiteJekyllConfig;

// favicon.ico: the program's icon at 16, 32 and 48 pixels.
std::string SiteFavicon();

}  // namespace tavrel
