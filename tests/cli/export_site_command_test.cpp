// `export-site OUT`: the summary and progress it prints, its options, and every way it can fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "cli_test_support.h"
#include "support/bag_chain.h"

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

class ExportSiteCliTest : public CliTest {
 protected:
  ExportSiteCliTest() { WriteGameData(); }
  fs::path Out() const { return folder_.Root() / "out" / "site"; }
};

// 3 characters, 3 items, 1 lucky bag, 3 drop tables, the index and 5 list pages (the characters,
// the items of two kinds, the bags, the tables); 35 more files (the stylesheet, the script, the
// icon, the marker files, data.json and the five files it names, the search's index and its 22
// shards).
TEST_F(ExportSiteCliTest, writes_the_site_and_sums_it_up) {
  const CliResult result = Run({"export-site", Out().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::is_regular_file(Out() / "index.html"));
  EXPECT_TRUE(fs::is_regular_file(Out() / "character" / "黄巾贼.html"));
  const std::string prefix = Out().string() + "/index.html\t16 pages, 51 files, ";
  EXPECT_EQ(result.out.substr(0, prefix.size()), prefix) << result.out;
  EXPECT_NE(result.out.find(" MB, in "), std::string::npos);
  EXPECT_TRUE(result.out.ends_with(" s; files 51 added, 0 changed, 0 removed, 0 kept\n")) << result.out;
  // Written again over itself: every file kept as it was.
  EXPECT_TRUE(Run({"export-site", Out().string()}).out.ends_with("; files 0 added, 0 changed, 0 removed, 51 kept\n"));
  // Not a terminal: a line at the start and one at the end a log can hold.
  EXPECT_NE(result.err.find("tavrel-cli: writing the site: 0 of 16 pages (0%)\n"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("tavrel-cli: writing the site: 16 of 16 pages (100%)\n"), std::string::npos);
  EXPECT_EQ(result.err.find('\r'), std::string::npos);
}

TEST_F(ExportSiteCliTest, json_sums_it_up_as_an_object) {
  const CliResult result = RunJson({"export-site", Out().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  for (const std::string key : {"\"folder\": ", "\"index\": ", "\"pages\": 16", "\"files\": 51",
                                "\"bytes\": ", "\"seconds\": ", "\"added\": 51", "\"changed\": 0", "\"removed\": 0",
                                "\"kept\": 0", "\"messages\": []"}) {
    EXPECT_NE(result.out.find(key), std::string::npos) << key << " in " << result.out;
  }
  // The time is a number a script can compare, not a text.
  EXPECT_TRUE(std::regex_search(result.out, std::regex("\"seconds\": [0-9]+\\.[0-9],"))) << result.out;
}

// --max-files N refuses, before writing, a site of more files, saying how many it needs and what
// --no-drop-pages would leave; with --no-drop-pages the tables are on their owners' pages only.
TEST_F(ExportSiteCliTest, max_files_refuses_a_site_of_more_files_and_says_what_to_leave_out) {
  const CliResult refused = Run({"--max-files", "40", "export-site", Out().string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("the site needs 51 files, more than the 40 allowed: nothing was written (--no-drop-pages "
                             "leaves out the drop tables' 4 pages: 47 files, still too many)"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(Out()));
  EXPECT_EQ(Run({"--max-files=51", "export-site", Out().string()}).status, 0);
  fs::remove_all(Out());
  const CliResult lean = Run({"--max-files", "47", "--no-drop-pages", "export-site", Out().string()});
  EXPECT_EQ(lean.status, 0) << lean.err;
  EXPECT_NE(lean.out.find("\t12 pages, 47 files, "), std::string::npos) << lean.out;
  EXPECT_FALSE(fs::exists(Out() / "drop"));
  EXPECT_FALSE(fs::exists(Out() / "list/drops-1.html"));
  const std::string page = ReadWholeFile(Out() / "character" / "黄巾贼.html");
  EXPECT_EQ(page.find("../drop/"), std::string::npos) << page;
  EXPECT_NE(page.find("<table class=\"drops\">"), std::string::npos);
  EXPECT_EQ(Run({"--max-files", "0", "export-site", Out().string()}).status, 2);
  EXPECT_EQ(Run({"--no-drop-pages", "characters"}).status, 2);
}

// --since OLD: patch notes against an older version, every name linked, linked from the index;
// the same export again leaves the notes as they were, and a later one puts its notes above them.
TEST_F(ExportSiteCliTest, since_adds_patch_notes_above_the_earlier_ones) {
  const fs::path v1 = folder_.Root() / "v1";
  fs::create_directories(v1);
  fs::copy(folder_.Root() / "data", v1 / "data", fs::copy_options::recursive);
  ASSERT_EQ(Run({"export-site", Out().string()}).status, 0);
  EXPECT_FALSE(fs::exists(Out() / "更新.html"));
  folder_.Write("Players.txt",
                "[character]\ncode = 黃巾賊\nname = role_黃巾賊\nlevel = 6\nhp = 120\ndrop = 12\n"
                "[character]\ncode = 張角\nlevel = 30\ndrop = 99\n[character]\ncode = 黃巾力士\nlevel = 8\ndrop = 12\n"
                "[character]\ncode = 張寶\nlevel = 20\n");
  const CliResult second = Run({"--since", v1.string(), "export-site", Out().string()});
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string notes = ReadWholeFile(Out() / "更新.html");
  EXPECT_NE(notes.find("<h2>与 v1 相比</h2>"), std::string::npos) << notes;
  EXPECT_NE(notes.find("<li><a href=\"character/张宝.html\">张宝</a>\n"), std::string::npos) << notes;
  EXPECT_NE(notes.find("<li><a href=\"character/黄巾贼.html\">黄巾贼</a>：等级 5 → 6\n"), std::string::npos) << notes;
  EXPECT_NE(ReadWholeFile(Out() / "index.html").find("<a href=\"更新.html\">"), std::string::npos);
  // The same again: nothing changes, the notes page included.
  const CliResult again = Run({"--since", v1.string(), "export-site", Out().string()});
  EXPECT_NE(again.out.find("files 0 added, 0 changed, 0 removed"), std::string::npos) << again.out;
  // A later version: its notes first, the earlier below; without --since the notes stay.
  const fs::path v2 = folder_.Root() / "v2";
  fs::create_directories(v2);
  fs::copy(folder_.Root() / "data", v2 / "data", fs::copy_options::recursive);
  folder_.Write(
      "Players.txt",
      "[character]\ncode = 黃巾賊\nname = role_黃巾賊\nlevel = 6\nhp = 150\ndrop = 12\n"
      "[character]\ncode = 張角\nlevel = 30\ndrop = 99\n[character]\ncode = 黃巾力士\nlevel = 8\ndrop = 12\n");
  ASSERT_EQ(Run({"--since", v2.string(), "export-site", Out().string()}).status, 0);
  const std::string both = ReadWholeFile(Out() / "更新.html");
  const size_t newest = both.find("<h2>与 v2 相比</h2>");
  const size_t earlier = both.find("<h2>与 v1 相比</h2>");
  ASSERT_NE(newest, std::string::npos) << both;
  ASSERT_NE(earlier, std::string::npos) << both;
  EXPECT_LT(newest, earlier);
  EXPECT_NE(both.find("<h3>删除角色 <span class=\"count\">1</span></h3>\n<ul>\n<li>张宝\n"), std::string::npos) << both;
  ASSERT_EQ(Run({"export-site", Out().string()}).status, 0);
  EXPECT_EQ(ReadWholeFile(Out() / "更新.html"), both);
  EXPECT_EQ(Run({"--since", (folder_.Root() / "nowhere").string(), "export-site", Out().string()}).status, 1);
}

TEST_F(ExportSiteCliTest, title_names_the_site) {
  ASSERT_EQ(Run({"--title", "黄巾之乱", "export-site", Out().string()}).status, 0);
  EXPECT_NE(ReadWholeFile(Out() / "index.html").find("<title>黄巾之乱</title>"), std::string::npos);
  EXPECT_NE(ReadWholeFile(Out() / "character" / "张角.html").find("<title>张角 · 角色 - 黄巾之乱</title>"),
            std::string::npos);
}

// A folder of the person's own files is left alone unless --force; with it the site goes in
// beside them.
TEST_F(ExportSiteCliTest, a_folder_of_other_files_needs_force) {
  fs::create_directories(Out());
  std::ofstream(Out() / "notes.txt") << "mine";
  const CliResult refused = Run({"export-site", Out().string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("export-site to " + Out().string() + " failed: " + Out().string() +
                             " holds other files and no site written before (--force writes"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(Out() / "index.html"));
  EXPECT_EQ(refused.out, "");
  const CliResult forced = Run({"--force", "export-site", Out().string()});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(ReadWholeFile(Out() / "notes.txt"), "mine");
  EXPECT_TRUE(fs::exists(Out() / "index.html"));
}

TEST_F(ExportSiteCliTest, usage_errors_exit_two_and_write_nothing) {
  for (const std::vector<std::string>& words : {std::vector<std::string>{"export-site"},
                                                {"export-site", "a", "b"},
                                                {"--force", "export", "a"},
                                                {"--title", "x", "characters"},
                                                {"--force", "diff", "a", "b"},
                                                {"export-site", "--title"}}) {
    std::vector<std::string> args = {"--dir", folder_.Root().string()};
    args.insert(args.end(), words.begin(), words.end());
    const CliResult result = RunCliCaptured(args);
    EXPECT_EQ(result.status, 2) << words.back() << result.err;
    EXPECT_NE(result.err.find("usage: tavrel-cli"), std::string::npos);
  }
  EXPECT_EQ(RunCliCaptured({"--dir", (folder_.Root() / "nowhere").string(), "export-site", "a"}).status, 2);
  EXPECT_FALSE(fs::exists(elsewhere_ / "a"));
}

TEST_F(ExportSiteCliTest, a_load_that_stopped_writes_no_site) {
  fs::remove(folder_.DataPath("Players.txt"));
  const CliResult result = Run({"export-site", Out().string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("no site written"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(Out()));
}

// With --json a site not written still gets its answer: nothing written ("index" null, no page,
// no file), the reason last in "messages".
TEST_F(ExportSiteCliTest, json_says_why_no_site_was_written) {
  std::ofstream(folder_.Root() / "a-file") << "keep";
  fs::create_directories(folder_.Root() / "mine");
  std::ofstream(folder_.Root() / "mine" / "notes.txt") << "mine";
  const struct {
    std::string out;
    std::string reason;
    bool noCharacters;
  } cases[] = {
      {(folder_.Root() / "a-file").string(), "a-file is not a folder", false},
      {"/dev/full/site", "cannot make the folder /dev/full", false},
      {(folder_.Root() / "mine").string(), "holds other files and no site written before (--force writes", false},
      {Out().string(), "no site written: the load stopped before the characters", true},
  };
  for (const auto& c : cases) {
    if (c.noCharacters) fs::remove(folder_.DataPath("Players.txt"));
    const CliResult result = RunJson({"export-site", c.out});
    EXPECT_EQ(result.status, 1) << c.out;
    const std::string head = "{\n  \"folder\": \"" + c.out +
                             "\",\n  \"index\": null,\n  \"pages\": 0,\n  \"files\": 0,\n  \"bytes\": 0,\n"
                             "  \"seconds\": 0.0,\n  \"added\": 0,\n  \"changed\": 0,\n  \"removed\": 0,\n"
                             "  \"kept\": 0,\n  \"messages\": [";
    EXPECT_EQ(result.out.substr(0, head.size()), head) << result.out;
    EXPECT_NE(result.out.find(c.reason), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("]\n}\n")) << result.out;  // the reason last
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadWholeFile(folder_.Root() / "a-file"), "keep");
  EXPECT_EQ(ReadWholeFile(folder_.Root() / "mine" / "notes.txt"), "mine");
  EXPECT_FALSE(fs::exists(Out()));
}

// The folder beside `out` that an export is writing into, once it holds `pages` bag pages.
std::optional<fs::path> UnfinishedWithPages(const fs::path& out, size_t pages) {
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(out.parent_path(), code)) {
    if (entry.path().filename().string().find(".partial-") == std::string::npos) continue;
    size_t count = 0;
    for (auto page = fs::directory_iterator(entry.path() / "bag", code); !code && page != fs::directory_iterator();
         page.increment(code)) {
      if (++count >= pages) return entry.path();
    }
  }
  return std::nullopt;
}

// `tavrel-cli --dir DIR export-site OUT` started in a process of its own, its output thrown away.
pid_t StartExport(const std::string& dir, const std::string& out) {
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    execl(TAVREL_CLI_PATH, TAVREL_CLI_PATH, "--dir", dir.c_str(), "export-site", out.c_str(), nullptr);
    _exit(127);
  }
  return child;
}

// The unfinished folder of the export writing into `out`, once it holds `pages` pages; nothing
// after a minute.
std::optional<fs::path> WaitForUnfinishedWithPages(const fs::path& out, size_t pages) {
  std::optional<fs::path> unfinished;
  for (int wait = 0; wait < 60000 && !unfinished; ++wait) {
    unfinished = UnfinishedWithPages(out, pages);
    if (!unfinished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return unfinished;
}

// An export killed (kill -9) while it writes leaves its unfinished folder beside OUT: it never
// holds the marker or the index, so nothing reads it as a site; the next export into OUT removes
// it.
TEST_F(ExportSiteCliTest, an_export_killed_while_writing_leaves_nothing_that_looks_like_a_site) {
  WriteBagChain(folder_, kBagsOfALongExport);
  fs::create_directories(Out().parent_path());
  const std::string dir = folder_.Root().string();
  const std::string out = Out().string();
  const pid_t child = StartExport(dir, out);
  ASSERT_GT(child, 0);
  const std::optional<fs::path> unfinished = WaitForUnfinishedWithPages(Out(), 20);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(unfinished) << "the export wrote no pages";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(fs::exists(*unfinished / ".tavrel-site"));
  EXPECT_FALSE(fs::exists(*unfinished / "index.html"));
  EXPECT_TRUE(fs::exists(*unfinished / ".tavrel-unfinished"));
  EXPECT_FALSE(fs::exists(Out()));

  // Pointed at the unfinished folder itself, an export takes it for a folder of other files.
  const CliResult refused = Run({"export-site", unfinished->string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("holds other files and no site written before"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(*unfinished / "index.html"));

  const CliResult again = Run({"export-site", out});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_FALSE(fs::exists(*unfinished));
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
  EXPECT_TRUE(fs::exists(Out() / ".tavrel-site"));
  EXPECT_FALSE(fs::exists(Out() / ".tavrel-unfinished"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Out().parent_path()), fs::directory_iterator()), 1);
}

// Two exports into one OUT at once: the second says that another is writing, and writes nothing.
TEST_F(ExportSiteCliTest, a_second_export_into_the_same_folder_says_another_is_writing) {
  WriteBagChain(folder_, kBagsOfALongExport);
  fs::create_directories(Out().parent_path());
  const std::string dir = folder_.Root().string();
  const std::string out = Out().string();
  const pid_t child = StartExport(dir, out);
  ASSERT_GT(child, 0);
  const std::optional<fs::path> unfinished = WaitForUnfinishedWithPages(Out(), 1);
  const CliResult second = RunJson({"export-site", out});
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(unfinished);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("tavrel-cli: export-site to " + out + " failed: another export is writing into " + out +
                            " now: nothing was written"),
            std::string::npos)
      << second.err;
  EXPECT_NE(second.out.find("\"index\": null"), std::string::npos) << second.out;
  // The first one's site is the one on disk, whole.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::exists(Out() / ".tavrel-site"));
  EXPECT_EQ(PartialFoldersBeside(Out()), 0);
}

TEST_F(ExportSiteCliTest, a_relative_out_is_in_the_current_folder) {
  ASSERT_EQ(Run({"export-site", "site"}).status, 0);
  EXPECT_TRUE(fs::is_regular_file(elsewhere_ / "site" / "index.html"));
  EXPECT_FALSE(fs::exists(folder_.Root() / "site"));
}

// A disk that fills part way (a file size limit): status 1, the reason, no site that looks
// complete, an older site left as it was.
TEST_F(ExportSiteCliTest, a_write_that_fails_part_way_leaves_the_old_site) {
  const fs::path out = folder_.Root() / "site";
  const fs::path err = folder_.Root() / "err.txt";
  for (bool older : {false, true}) {
    if (older) {
      ASSERT_EQ(Run({"export-site", out.string()}).status, 0);
    }
    const std::string index = older ? ReadWholeFile(out / "index.html") : std::string();
    // The limit's signal ignored, so the write itself reports the failure.
    const std::string command = std::string("trap '' XFSZ; ulimit -f 16; '") + TAVREL_CLI_PATH + "' --dir '" +
                                TAVREL_SAMPLE_DIR + "' export-site '" + out.string() + "' >/dev/null 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << command;
    EXPECT_EQ(WEXITSTATUS(raw), 1) << command;
    EXPECT_NE(ReadWholeFile(err).find("failed: cannot write "), std::string::npos) << ReadWholeFile(err);
    EXPECT_EQ(fs::exists(out), older);
    if (older) {
      EXPECT_EQ(ReadWholeFile(out / "index.html"), index);
    }
    size_t partial = 0;
    for (const auto& entry : fs::directory_iterator(folder_.Root())) {
      partial += entry.path().filename().string().find(".partial-") != std::string::npos;
    }
    EXPECT_EQ(partial, 0u);
  }
}

}  // namespace
}  // namespace tavrel::test
