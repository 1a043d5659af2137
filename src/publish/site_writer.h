#pragma once
// The players' web site: every character, item, lucky bag and drop table of the loaded data as a
// static page, an index with a search over the names, one stylesheet and one script of our own,
// and data.json for people who build on it. Written from a store (what a load read).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "publish/write_problem.h"
#include "store/store.h"
#include "views/drop_rule.h"
#include "views/version_diff.h"

namespace tavrel {

// Told as the pages are written: how many of `total` are done. Returns false to stop: nothing is
// then put in place.
using SiteProgress = std::function<bool(size_t done, size_t total)>;

struct SiteOptions {
  // Write into a folder that holds files of another program's (its other files are kept, the
  // site's own replace their namesakes). Without it such a folder is refused.
  bool force = false;
  std::string titleUtf8;  // the site's name in every page title; empty: the default name
  // The most files the site may have (a host's limit): a site that needs more is refused before
  // anything is written (WriteProblem::TooManyFiles). None: no limit.
  std::optional<size_t> maxFiles;
  // Each drop table a page of its own; without, its entries are on its owners' pages only (the
  // characters' and bags'), and its number is no link.
  bool dropPages = true;
  // How the server reads the drop tables' numbers: with a rule the pages show chances and name
  // the rule; without, the numbers as written and no chance anywhere.
  std::optional<DropRule> dropRule;
  // Patch notes: what changed since the older data `sinceUtf8` names (null: no new notes). The
  // notes page (更新.html) holds them above the notes of earlier exports, which a site written
  // before keeps even without new ones.
  const VersionDiff* changes = nullptr;
  std::string sinceUtf8;
  SiteProgress progress;  // may be empty
};

struct SiteSummary {
  size_t pages = 0;    // HTML pages, the index included
  size_t files = 0;    // every file of the site
  uint64_t bytes = 0;  // their sizes
  double seconds = 0;  // from the first page to the site in place
  // Against the site written there before (none: every file added): files new, of other content,
  // gone, and the same (left as they were, their modification time included).
  size_t added = 0;
  size_t changed = 0;
  size_t removed = 0;
  size_t kept = 0;
};

struct SiteResult {
  std::optional<WriteProblem> failure;  // what went wrong; the folder is then as it was
  bool stopped = false;                 // the progress asked to stop (failure says so too)
  bool foreignFolder = false;          // refused: the folder holds other files (see SiteOptions::force)
  // Refused for SiteOptions::maxFiles: how many files the site needs, and without drop pages.
  size_t filesNeeded = 0;
  size_t filesWithoutDropPages = 0;
  SiteSummary summary;
};

// Writes the site of `store` into `target` (made, with its parents, when missing). The pages are written into
// a new folder beside it and put in place only when every file is whole: a site written before
// into `target` (it carries a marker file) is replaced whole, an empty folder is filled, a folder
// holding other files is refused unless `options.force`. Over a site written before, a file whose
// content is the same is that very file (a hard link to it, or where the disk has none a copy
// with its modification time), so that a deploy by rsync or git sends only what changed; files of
// records gone are gone. The same data gives the same bytes.
SiteResult WriteSite(const StoreData& store, const std::filesystem::path& target, const SiteOptions& options);

// The file that marks a folder as a site this program wrote.
inline constexpr const char* kSiteMarkerFile = ".tavrel-site";

}  // namespace tavrel
