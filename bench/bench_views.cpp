// tavrel-bench-views [--dir DIR] [--scale N] [--regenerate]: on a large generated data set, times
// the window's lookups after a load (median of several runs, in ms) and a whole tavrel-cli run
// against the load alone.
//
// Target: tavrel-cli run / in-process load <= 1.2.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/tavrel_dlg.h"
#include "bench_support.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/current_store.h"

using namespace tavrel;

namespace {

// The repeat counts are fixed here; options.runs plays no part in this program. Both are odd, so
// each median is a true middle run.
constexpr int kRuns = 9;
constexpr int kCliRuns = 3;
constexpr int kFilterItems = 18;  // "物品": every item whose type names itemTypeItem
constexpr int kFilterSwords = 0;  // "短兵"

// Counts the message boxes the views show (headless, nothing is shown).
class CountingMessages : public MessageBoxPresenter {
 public:
  // The object installs itself for as long as it lives and leaves no presenter behind, so two of
  // them must not overlap.
  CountingMessages() { SetMessageBoxPresenter(this); }
  ~CountingMessages() override { SetMessageBoxPresenter(nullptr); }
  void Present(const std::string&, const std::string&) override { ++count; }
  // Answers at once with false, so a question cannot hold up a timed handler.
  bool Ask(const std::string&, const std::string&) override {
    ++count;
    return false;
  }
  size_t count = 0;
};

void Report(const char* what, double milliseconds) { std::printf("%-40s %9.2f ms\n", what, milliseconds); }

// The handler takes no arguments, so the row reaches it through the list's selection, which must
// be set first. The index is passed on unchecked; callers use GetCount() - 1 for the last row,
// which is -1 for an empty list.
void DoubleClick(CTavrelDlg& dialog, CListBox& list, int index, void (CTavrelDlg::*handler)()) {
  list.SetCurSel(index);
  (dialog.*handler)();
}

// Literals in this source are UTF-8 while the dialog's text is GBK, hence the conversion, which is
// part of the measured time.
void Search(CTavrelDlg& dialog, std::string_view fragmentUtf8) {
  dialog.m_itemSearchEdit.SetWindowText(tavrel::Utf8ToGbk(fragmentUtf8));
  dialog.OnSearchItem();
}

void Filter(CTavrelDlg& dialog, int index) {
  dialog.m_typeFilter.SetCurSel(index);
  dialog.OnFilterItems();
}

// The steps share the dialog's item list, so their order matters: each item double-click works on
// the rows left by the search before it, and each printed count describes the list after the last
// timed run.
void TimeViews(CTavrelDlg& dialog) {
  CListBox& characters = dialog.m_characterList;
  Report("character double-click, first", bench::MedianMilliseconds(kRuns, [&] {
           DoubleClick(dialog, characters, 0, &CTavrelDlg::OnDblclkCharacterList);
         }));
  Report("character double-click, last", bench::MedianMilliseconds(kRuns, [&] {
           DoubleClick(dialog, characters, characters.GetCount() - 1, &CTavrelDlg::OnDblclkCharacterList);
         }));
  Report("item search \"剑\"", bench::MedianMilliseconds(kRuns, [&] { Search(dialog, "剑"); }));
  std::printf("%-40s %9d\n", "  items found", dialog.m_itemList.GetCount());
  Report("item search \"hp\" (few results)", bench::MedianMilliseconds(kRuns, [&] { Search(dialog, "hp"); }));
  // Not timed: it only fills the list so that row 0 below is a "HP药水" result.
  Search(dialog, "HP药水");
  Report("item double-click \"HP药水\" (many drops)", bench::MedianMilliseconds(kRuns, [&] {
           DoubleClick(dialog, dialog.m_itemList, 0, &CTavrelDlg::OnDblclkItemList);
         }));
  std::printf("%-40s %9d characters, %d lucky bags\n", "  listed", dialog.m_dropCharacterList.GetCount(),
              dialog.m_luckyBagList.GetCount());
  // Fills the list again, since it still holds the "HP药水" results.
  Search(dialog, "剑");
  Report("item double-click, last \"剑\" result", bench::MedianMilliseconds(kRuns, [&] {
           DoubleClick(dialog, dialog.m_itemList, dialog.m_itemList.GetCount() - 1, &CTavrelDlg::OnDblclkItemList);
         }));
  Report("filter \"物品\"", bench::MedianMilliseconds(kRuns, [&] { Filter(dialog, kFilterItems); }));
  std::printf("%-40s %9d\n", "  items listed", dialog.m_itemList.GetCount());
  Report("filter \"短兵\"", bench::MedianMilliseconds(kRuns, [&] { Filter(dialog, kFilterSwords); }));
}

using bench::Timing;

// A whole tavrel-cli run that loads the set and shows the last character; the median run.
Timing CliTiming(const bench::DataSet& set, bool& ok) {
  // Needs a finished load with at least one character, because the name comes from g_players. It
  // is stored in GBK and converted to UTF-8 for the command line.
  const std::string name = tavrel::GbkToUtf8(g_players.back().name);
  return bench::MedianProgramTiming(kCliRuns, TAVREL_CLI_PATH, {"--dir", set.root.string(), "character", name}, true,
                                    ok);
}

int Run(const bench::Options& options) {
  const bench::DataSet set = bench::PrepareDataSet(options);
  CTavrelDlg dialog;
  dialog.SetGameFolder(set.root);
  dialog.CreateHeadless();
  // The first load in a fresh process, as tavrel-cli does it (conversion table included).
  const Timing cold = bench::TimeInProcess([&] { dialog.LoadAll(); });
  // Must come after the cold measurement, which has to be the process's first load. The median is
  // in milliseconds and is divided to match the other loads: 850 ms becomes 0.85 s.
  const double warm = bench::MedianMilliseconds(3, [&] { dialog.LoadAll(); }) / 1000.0;

  std::printf("data set %s: %.1f MB, %zu characters, %zu items\n", set.root.c_str(), bench::Megabytes(set.fileBytes),
              g_players.size(), g_items.size());
  // Created after the loads, so the count covers only boxes raised by the views.
  CountingMessages messages;
  TimeViews(dialog);
  if (messages.count != 0) std::printf("(the views showed %zu message boxes)\n", messages.count);

  bool cliOk = false;
  const Timing cli = CliTiming(set, cliOk);
  std::printf("%-40s %9.3f s wall, %.3f s CPU\n", "load in process, first", cold.wall, cold.cpu);
  std::printf("%-40s %9.3f s wall\n", "load in process, later (median)", warm);
  std::printf("%-40s %9.3f s wall, %.3f s CPU%s\n", "tavrel-cli character NAME, whole run", cli.wall, cli.cpu,
              cliOk ? "" : "  (tavrel-cli failed: not comparable)");
  // Compared with the first load, not the later ones, because each tavrel-cli run is a fresh
  // process too. A run of 1.1 s CPU against a load of 1.0 s prints 1.10.
  std::printf("%-40s %9.2f CPU, %.2f wall   (target <= 1.2)\n", "tavrel-cli run / first load", cli.cpu / cold.cpu,
              cli.wall / cold.wall);
  // The target is printed for the reader and not enforced: neither a higher ratio nor a failed
  // tavrel-cli run changes the exit status.
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("tavrel-bench-views", argc, argv, Run); }
