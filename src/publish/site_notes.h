#pragma once
// The site's patch notes (更新.html): what changed since an older version of the data, every name
// a link to its page, newest first, the notes of earlier exports kept below.
#include <string>
#include <string_view>

#include "publish/site_pages.h"
#include "views/version_diff.h"

namespace tavrel {

inline constexpr const char* kSiteNotesPage = "更新.html";
inline constexpr size_t kSiteNotesListed = 200;  // names a list of one section shows at most

// One export's notes: OLD's `sinceUtf8` against the site's data, as an HTML section.
std::string NotesSection(const SiteContext& site, const VersionDiff& diff, std::string_view sinceUtf8);

// The sections of a notes page written before (empty when there is none).
std::string EarlierNotes(const std::string& page);

// The page: `newest` (may be empty) above the `earlier` sections; a section that repeats the
// newest earlier one is not added again, so writing the same data again gives the same page.
std::string NotesPage(const SiteContext& site, const std::string& newest, const std::string& earlier);

}  // namespace tavrel
