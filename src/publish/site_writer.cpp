#include "publish/site_writer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/utf8_path.h"
#include "publish/export_folder.h"
#include "publish/folder_lock.h"
#include "publish/site_assets.h"
#include "publish/site_data.h"
#include "publish/site_lists.h"
#include "publish/site_notes.h"
#include "publish/site_pages.h"
#include "publish/site_paths.h"
#include "store/store.h"

namespace tavrel {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultTitle = "掉落资料库";
constexpr const char* kFolders[] = {"character", "item", "bag", "drop", "data", "search", "list"};
constexpr int kProgressMilliseconds = 50;  // between two reports of the progress

std::string Named(const fs::path& path) { return PathToUtf8(path); }

// The site's pages: a page per record (the drop tables' where they have pages), the index, and
// the lists' pages.
size_t SitePageCount(const StoreData& store, const std::vector<SiteList>& lists, bool dropPages) {
  size_t pages = store.players.size() + store.items.size() + store.luckyBags.size() + 1;
  if (dropPages) pages += store.dropTables.size();
  for (const SiteList& list : lists) pages += ListPageCount(list);
  return pages;
}

// Writes the pages and files into the empty folder `root`, telling the progress as it goes. Each
// folder's pages are one task and the files beside the index another; the tasks run on as many
// threads as the processor has, each task on one thread (a file system makes the files of one
// folder one after the other, so two threads in one folder gain nothing), while the calling
// thread tells the progress.
class SiteFiles {
 public:
  // `previous`: a site written before, whose files of the same content are taken as they are.
  SiteFiles(const StoreData& store, const fs::path& root, const SiteOptions& options, std::optional<fs::path> previous)
      : store_(store), root_(root), options_(options), previous_(std::move(previous)) {}

  std::optional<WriteProblem> Failure() const { return failure_; }
  bool Stopped() const { return stopped_; }
  SiteSummary Summary() const {
    SiteSummary summary;
    summary.pages = pages_;
    summary.files = files_;
    summary.bytes = bytes_;
    summary.added = added_;
    summary.changed = changed_;
    summary.kept = kept_;
    if (previous_) summary.removed = Removed();
    return summary;
  }

  void WriteAll() {
    for (const char* folder : kFolders) {
      if (!options_.dropPages && std::string_view(folder) == "drop") continue;
      std::error_code code;
      fs::create_directory(root_ / folder, code);
      if (code) return Fail({WriteProblem::Kind::CannotMakeFolder, folder, {}, code});
    }
    const SitePaths paths(store_);
    const SourceTracer tracer(store_);
    const SourceGraph graph(store_);
    std::optional<DropChances> chances;
    if (options_.dropRule) {
      chances.emplace(store_, *options_.dropRule);
      chances->LimitTables(kSiteChanceTables);
    }
    const SiteContext site{store_,
                           paths,
                           tracer,
                           graph,
                           options_.titleUtf8.empty() ? kDefaultTitle : options_.titleUtf8,
                           options_.dropPages,
                           chances ? &*chances : nullptr};
    const std::vector<SiteList> lists = SiteLists(paths, options_.dropPages);
    std::string earlier;  // the notes of the site written before
    if (previous_) earlier = EarlierNotes(ReadOld(kSiteNotesPage));
    const bool notes = options_.changes != nullptr || !earlier.empty();
    total_ = SitePageCount(store_, lists, options_.dropPages) + (notes ? 1 : 0);
    // The costliest first, so that the threads end at about the same time.
    const std::vector<std::function<void()>> tasks = {
        [&] {
          for (size_t i = 0; i < store_.items.size() && Going(); ++i) Page(paths.Item(i), ItemPage(site, i));
        },
        [&] {
          for (size_t i = 0; i < store_.players.size() && Going(); ++i)
            Page(paths.Character(i), CharacterPage(site, i));
        },
        [&] {
          const std::string search = SiteSearchJson(paths);
          for (const SiteFile& file : SiteSearchFiles(paths)) File(file.path, file.content);
          for (const SiteFile& file : SiteDataFiles(paths, site.titleUtf8, search, kSiteDataPartBytes, site.dropPages))
            File(file.path, file.content);
          File("site.css", kSiteStylesheet);
          File("site.js", kSiteScript);
          File("favicon.ico", SiteFavicon());
          // GitHub Pages' default build (jekyll) leaves out every file whose name starts with '_':
          // .nojekyll tells it to serve the folder as it is, and a jekyll build run anyway is told
          // to keep them.
          File(".nojekyll", "");
          File("_config.yml", kSiteJekyllConfig);
          for (const SiteList& list : lists) {
            for (size_t p = 1; p <= ListPageCount(list); ++p) Page(ListPagePath(list, p), ListPage(site, list, p));
          }
        },
        [&] {
          for (auto table = store_.dropTables.begin();
               options_.dropPages && table != store_.dropTables.end() && Going(); ++table) {
            Page(SitePaths::DropTable(table->first), DropTablePage(site, table->second));
          }
        },
        [&] {
          for (size_t i = 0; i < store_.luckyBags.size() && Going(); ++i) Page(paths.Bag(i), BagPage(site, i));
        },
    };
    RunTasks(tasks);
    // The index and then the marker go in last, once every other file is whole: a folder that an
    // export left unfinished (its process killed) never looks like a site.
    if (notes && Going()) {
      const std::string newest =
          options_.changes != nullptr ? NotesSection(site, *options_.changes, options_.sinceUtf8) : std::string();
      Page(kSiteNotesPage, NotesPage(site, newest, earlier));
    }
    if (Going()) Page("index.html", IndexPage(site, lists, notes));
    File(kSiteMarkerFile, "A web site written by Tavrel: writing the site again replaces this folder.\n");
    if (Going()) Tell();
  }

 private:
  void RunTasks(const std::vector<std::function<void()>>& tasks) {
    std::atomic<size_t> next{0};
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, tasks.size());
    std::mutex mutex;
    std::condition_variable ended;
    size_t running = threads;
    std::vector<std::thread> workers;
    // Nothing is done yet when the progress first hears of it.
    Tell();
    if (!Going()) return;
    for (size_t t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        for (size_t task = next++; task < tasks.size(); task = next++) tasks[task]();
        const std::lock_guard<std::mutex> lock(mutex);
        --running;
        ended.notify_one();
      });
    }
    {
      std::unique_lock<std::mutex> lock(mutex);
      while (running > 0) {
        ended.wait_for(lock, std::chrono::milliseconds(kProgressMilliseconds));
        lock.unlock();
        if (Going()) Tell();
        lock.lock();
      }
    }
    for (std::thread& worker : workers) worker.join();
    if (Going()) Tell();
  }

  bool Going() const { return !stop_; }

  void Fail(WriteProblem problem) {
    const std::lock_guard<std::mutex> lock(failureMutex_);
    if (!failure_) failure_ = std::move(problem);
    stop_ = true;
  }

  // On the calling thread only.
  void Tell() {
    if (options_.progress && !options_.progress(done_, total_)) {
      stopped_ = true;
      Fail({WriteProblem::Kind::Stopped, {}, {}, {}});
    }
  }

  void File(const std::string& path, std::string_view content) {
    if (!Going()) return;
    const fs::path into = root_ / PathFromUtf8(path);
    const Before before = Compare(path, content);
    if (before != Before::Same || !TakeAsItWas(path, into)) {
      if (std::optional<WriteProblem> failure = WriteWholeFile(into, path, content)) return Fail(*failure);
      if (before == Before::Same) KeepTime(path, into);
    }
    ++(before == Before::None ? added_ : before == Before::Same ? kept_ : changed_);
    if (previous_) {
      const std::lock_guard<std::mutex> lock(writtenMutex_);
      written_.insert(path);
    }
    ++files_;
    bytes_ += content.size();
  }

  enum class Before { None, Same, Other };

  // A file of the site written before, whole; empty when it has none.
  std::string ReadOld(const std::string& path) const {
    std::ifstream in(*previous_ / PathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // What the site written before holds under `path`.
  Before Compare(const std::string& path, std::string_view content) const {
    if (!previous_) return Before::None;
    const fs::path old = *previous_ / PathFromUtf8(path);
    std::error_code code;
    const uintmax_t size = fs::file_size(old, code);
    if (code) return Before::None;
    if (size != content.size()) return Before::Other;
    std::ifstream in(old, std::ios::binary);
    std::string bytes(content.size(), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return in && bytes == content ? Before::Same : Before::Other;
  }

  // The old file itself under its path in the new site: a second name for the same file.
  bool TakeAsItWas(const std::string& path, const fs::path& into) const {
    std::error_code code;
    fs::create_hard_link(*previous_ / PathFromUtf8(path), into, code);
    return !code;
  }

  // Where the disk has no hard links: the copy keeps the old file's modification time.
  void KeepTime(const std::string& path, const fs::path& into) const {
    std::error_code code;
    const fs::file_time_type time = fs::last_write_time(*previous_ / PathFromUtf8(path), code);
    if (!code) fs::last_write_time(into, time, code);
  }

  // The files of the site written before that the new one does not have.
  size_t Removed() const {
    size_t removed = 0;
    std::error_code code;
    for (auto entry = fs::recursive_directory_iterator(*previous_, code); !code && entry != fs::end(entry);
         entry.increment(code)) {
      if (!entry->is_regular_file(code)) continue;
      const std::string path = GenericPathToUtf8(entry->path().lexically_relative(*previous_));
      removed += written_.count(path) == 0 ? 1 : 0;
    }
    return removed;
  }

  void Page(const std::string& path, const std::string& html) {
    File(path, html);
    if (!Going()) return;
    ++pages_;
    ++done_;
  }

  const StoreData& store_;
  fs::path root_;
  const SiteOptions& options_;
  std::optional<fs::path> previous_;
  std::atomic<size_t> added_{0};
  std::atomic<size_t> changed_{0};
  std::atomic<size_t> kept_{0};
  std::mutex writtenMutex_;
  std::unordered_set<std::string> written_;  // with a site before: every path written
  size_t total_ = 0;
  std::atomic<size_t> done_{0};
  std::atomic<size_t> pages_{0};
  std::atomic<size_t> files_{0};
  std::atomic<uint64_t> bytes_{0};
  std::atomic<bool> stop_{false};
  std::mutex failureMutex_;
  std::optional<WriteProblem> failure_;
  bool stopped_ = false;
};

// Every file the site needs: the pages, the shared files, the records' and the search's files.
size_t SiteFileCount(const StoreData& store, const SiteOptions& options, bool dropPages) {
  constexpr size_t kSharedFiles = 6;  // site.css, site.js, favicon.ico, .nojekyll, _config.yml, the marker
  const SitePaths paths(store);
  const std::string search = SiteSearchJson(paths);
  return SitePageCount(store, SiteLists(paths, dropPages), dropPages) + kSharedFiles +
         SiteDataFiles(paths, options.titleUtf8, search, kSiteDataPartBytes, dropPages).size() +
         SiteSearchFiles(paths).size();
}

// What the folder `target` holds now.
enum class Existing { Nothing, EmptyFolder, OurSite, OtherFiles, NotAFolder };

Existing Look(const fs::path& target) {
  std::error_code code;
  if (!fs::exists(target, code)) return Existing::Nothing;
  if (!fs::is_directory(target, code)) return Existing::NotAFolder;
  if (fs::exists(target / kSiteMarkerFile, code)) return Existing::OurSite;
  return fs::is_empty(target, code) ? Existing::EmptyFolder : Existing::OtherFiles;
}

// Our entries of `scratch`, one by one, in place of their namesakes in `target`; the marker last,
// and the unfinished marker not at all.
std::optional<WriteProblem> MoveEntriesInto(const fs::path& scratch, const fs::path& target) {
  std::error_code code;
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch, code)) {
    const fs::path name = entry.path().filename();
    if (name != kUnfinishedMarkerFile && name != kSiteMarkerFile) entries.push_back(entry.path());
  }
  if (code) return WriteProblem{WriteProblem::Kind::CannotRead, Named(scratch), {}, code};
  entries.push_back(scratch / kSiteMarkerFile);
  for (const fs::path& entry : entries) {
    const fs::path into = target / entry.filename();
    fs::remove_all(into, code);
    if (!code) fs::rename(entry, into, code);
    if (code) return WriteProblem{WriteProblem::Kind::CannotPut, Named(entry.filename()), Named(target), code};
  }
  return std::nullopt;
}

// The site written before into `target` steps aside into `aside` (a folder that goes when this
// process is done with it, or at the next export if the process is killed), the new site takes
// its place, and the old one goes; it comes back if the new one cannot go in. What stepped aside
// is looked at once more: a folder put at `target` since the site was looked at goes back.
std::optional<WriteProblem> ReplaceOurSite(const fs::path& scratch, const fs::path& target) {
  WriteProblem problem;
  const std::optional<fs::path> aside = MakeScratchFolder(target, problem);
  if (!aside) return problem;
  std::error_code code;
  const fs::path old = *aside / "site";
  fs::rename(target, old, code);
  if (code) {
    fs::remove_all(*aside, code);
    return WriteProblem{WriteProblem::Kind::CannotMoveAside, Named(target), {}, code};
  }
  std::optional<WriteProblem> failure;
  if (Look(old) != Existing::OurSite) {
    failure = WriteProblem{WriteProblem::Kind::Replaced, Named(target), {}, {}};
  } else {
    fs::rename(scratch, target, code);
    if (code) failure = WriteProblem{WriteProblem::Kind::CannotRename, Named(scratch), Named(target), code};
  }
  if (failure) {
    std::error_code restored;
    fs::rename(old, target, restored);
    if (!restored) fs::remove_all(*aside, restored);
    return failure;
  }
  fs::remove_all(*aside, code);
  return std::nullopt;
}

// The whole site in `scratch` takes the place of `target`, as `target` stands now: it is looked at
// again, since a person may have put another folder there while the site was written. Such a
// folder, holding anything but a site written before, is left as it is (unless `force`, which
// puts the site in beside its files).
std::optional<WriteProblem> PutInPlace(const fs::path& scratch, const fs::path& target, bool force) {
  std::error_code code;
  const Existing existing = Look(target);
  if (existing == Existing::NotAFolder || (existing == Existing::OtherFiles && !force)) {
    return WriteProblem{WriteProblem::Kind::Replaced, Named(target), {}, {}};
  }
  if (existing == Existing::OtherFiles) return MoveEntriesInto(scratch, target);
  if (existing == Existing::OurSite) return ReplaceOurSite(scratch, target);
  // Nothing there, or an empty folder (which a rename takes the place of where the system allows;
  // where it does not, it goes first and comes back if the site cannot go in).
  fs::rename(scratch, target, code);
  if (code && existing == Existing::EmptyFolder && fs::remove(target, code)) {
    fs::rename(scratch, target, code);
    if (code) {
      std::error_code restored;
      fs::create_directory(target, restored);
    }
  }
  if (code) {
    // A folder of other files put there at the last moment: the rename does not take its place.
    if (Look(target) == Existing::OtherFiles) return WriteProblem{WriteProblem::Kind::Replaced, Named(target), {}, {}};
    return WriteProblem{WriteProblem::Kind::CannotRename, Named(scratch), Named(target), code};
  }
  return std::nullopt;
}

}  // namespace

SiteResult WriteSite(const StoreData& store, const fs::path& given, const SiteOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  SiteResult result;
  std::error_code code;
  fs::path target = fs::absolute(given, code).lexically_normal();
  if (code) {
    result.failure = WriteProblem{WriteProblem::Kind::CannotFind, Named(given), {}, code};
    return result;
  }
  if (!target.has_filename()) target = target.parent_path();  // "site/" is "site"
  const Existing existing = Look(target);
  if (existing == Existing::NotAFolder) {
    result.failure = WriteProblem{WriteProblem::Kind::NotAFolder, Named(given), {}, {}};
    return result;
  }
  if (existing == Existing::OtherFiles && !options.force) {
    result.foreignFolder = true;
    result.failure = WriteProblem{WriteProblem::Kind::OtherFiles, Named(given), {}, {}};
    return result;
  }
  fs::create_directories(target.parent_path(), code);
  if (code) {
    result.failure = WriteProblem{WriteProblem::Kind::CannotMakeFolder, Named(target.parent_path()), {}, code};
    return result;
  }
  if (options.maxFiles) {
    const size_t notes = options.changes != nullptr ? 1 : 0;  // the notes of a site before: counted as they come
    result.filesNeeded = SiteFileCount(store, options, options.dropPages) + notes;
    if (result.filesNeeded > *options.maxFiles) {
      result.filesWithoutDropPages =
          options.dropPages ? SiteFileCount(store, options, false) + notes : result.filesNeeded;
      result.failure = WriteProblem{
          WriteProblem::Kind::TooManyFiles, std::to_string(result.filesNeeded), std::to_string(*options.maxFiles), {}};
      return result;
    }
  }
  // One writer at a time: a second export into the same folder is refused while this one writes.
  WriteProblem problem;
  const std::optional<FolderLock> lock = FolderLock::Take(target, problem);
  if (!lock) {
    result.failure = problem;
    return result;
  }
  RemoveUnfinishedFolders(target);
  const std::optional<fs::path> scratch = MakeScratchFolder(target, problem);
  if (!scratch) {
    result.failure = problem;
    return result;
  }
  SiteFiles files(store, *scratch, options,
                  existing == Existing::OurSite ? std::optional<fs::path>(target) : std::nullopt);
  files.WriteAll();
  result.failure = files.Failure();
  result.stopped = files.Stopped();
  result.summary = files.Summary();
  if (!result.failure) result.failure = PutInPlace(*scratch, target, options.force);
  // The site in place no longer needs its unfinished marker; a scratch folder left (the site not
  // put in place) goes.
  if (!result.failure) fs::remove(target / kUnfinishedMarkerFile, code);
  fs::remove_all(*scratch, code);
  result.summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace tavrel
