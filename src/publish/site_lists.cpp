/*
 * Builds the browsing pages of the site: sorted lists of records, the numbered pages that show
 * them, and the index that leads to them. SiteLists turns the store's records into entries, each
 * with its page path, shown name and sort key, and puts the named lists in key order. ListPage and
 * IndexPage then only read those lists, and count on that order. The page number and the "L-"
 * fragment that Letters links to must agree with the page on which ListPage writes the matching
 * id, so the two change together. Page numbers count from 1 throughout.
 */
#include "publish/site_lists.h"

#include <algorithm>
#include <map>

#include "platform/byte_facts.h"
#include "platform/text_codec.h"
#include "publish/site_html.h"
#include "store/store.h"
#include "views/item_type_filter.h"
#include "views/name_matcher.h"

namespace tavrel {

namespace {

// ListPagePath puts the pages one folder below the root, in list/, so a change of depth there
// needs a change here.
constexpr const char* kListRoot = "../";

// Stable: a name's records keep their file order.
void SortByName(SiteList& list) {
  // The keys compare byte by byte as unsigned values, which PinyinKey's separator and 0x7F marker
  // rely on.
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const SiteListEntry& a, const SiteListEntry& b) { return a.key < b.key; });
}

SiteListEntry Entry(const std::string& path, const std::string& nameGbk, std::string where = {}) {
  return {path, ShownName(nameGbk), PinyinKey(nameGbk), std::move(where)};
}

// Namesakes tell themselves apart by where they stand; a name of one record says nothing more.
void KeepWhereOfNamesakes(SiteList& list) {
  // Two passes, because a name's total must be known before its first entry can be cleared. The
  // count is of shown names within one list: an item whose namesake stands in another item list
  // loses its place text too.
  std::map<std::string, size_t> count;
  for (const SiteListEntry& entry : list.entries) ++count[entry.nameUtf8];
  for (SiteListEntry& entry : list.entries) {
    if (count[entry.nameUtf8] < 2) entry.whereUtf8.clear();
  }
}

// "上一页 · 第 2 / 9 页 · 下一页", and every page's number.
void Pager(HtmlPage& page, const SiteList& list, size_t at) {
  // ListPage calls this above and below the entries; a list that fits on one page gets no pager at
  // all.
  const size_t count = ListPageCount(list);
  if (count <= 1) return;
  page.Raw("<nav class=\"pager\" aria-label=\"分页\">");
  if (at > 1) {
    page.Link(ListPagePath(list, at - 1), "上一页");
    page.Raw(" ");
  }
  for (size_t p = 1; p <= count; ++p) {
    if (p == at) {
      page.Raw("<strong>");
      page.Number(static_cast<long long>(p));
      page.Raw("</strong> ");
    } else {
      page.Link(ListPagePath(list, p), std::to_string(p));
      page.Raw(" ");
    }
  }
  if (at < count) page.Link(ListPagePath(list, at + 1), "下一页");
  page.Raw("</nav>\n");
}

// Each first letter the list holds, linked to where its names begin.
void Letters(HtmlPage& page, const SiteList& list) {
  // Relies on the sorted order: a link is written wherever the letter differs from the entry
  // before. Entry index 1000 is the first of page 2 (1000 / 1000 + 1).
  if (!list.byName) return;
  page.Raw("<nav class=\"letters\" aria-label=\"首字母\">");
  std::string last;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    const std::string letter = FirstLetter(list.entries[i].key);
    if (letter == last) continue;
    last = letter;
    // "#" cannot stand in a fragment, so that group goes by "L-0", as in ListPage's ids.
    page.Link(ListPagePath(list, i / kSiteListPageEntries + 1), "L-" + (letter == "#" ? std::string("0") : letter),
              letter);
    page.Raw(" ");
  }
  page.Raw("</nav>\n");
}

}  // namespace

// Works on the GBK bytes, one character at a time, and ends each with '\x01': "Ab" gives
// "a\x01b\x01". Where a character has several readings, the first one counts.
std::string PinyinKey(const std::string& nameGbk) {
  std::string key;
  for (size_t i = 0; i < nameGbk.size(); ++i) {
    const auto lead = static_cast<unsigned char>(nameGbk[i]);
    // The trail byte is consumed together with its lead, since a GBK trail can have the value of
    // an ASCII letter and would otherwise be lowered as one. A lead byte that ends the name has no
    // trail and is kept as it is.
    if (IsLeadByte(lead) && i + 1 < nameGbk.size()) {
      const auto trail = static_cast<unsigned char>(nameGbk[++i]);
      const std::vector<std::string_view> readings = GbkReadings(lead, trail);
      if (!readings.empty()) {
        key += readings.front();
      } else {
        // 0x7F sorts above 'z' (0x7A); the two raw bytes after it keep characters without a
        // reading distinct and in code order.
        key += '\x7F';  // after every letter
        key += static_cast<char>(lead);
        key += static_cast<char>(trail);
      }
    } else {
      key += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead | 0x20 : lead);
    }
    // The separator sorts below every letter, so the syllables "xi", "an" come before the single
    // syllable "xian".
    key += '\x01';  // syllable by syllable
  }
  return key;
}

// An empty key, a digit or the 0x7F marker all give "#".
std::string FirstLetter(const std::string& key) {
  if (!key.empty() && key[0] >= 'a' && key[0] <= 'z') return std::string(1, static_cast<char>(key[0] - 'a' + 'A'));
  return "#";
}

std::vector<SiteList> SiteLists(const SitePaths& paths, bool dropPages) {
  std::vector<SiteList> lists;
  // This reference points into `lists` and may dangle after the next push_back, so the characters
  // are finished before any other list is added.
  SiteList& characters = lists.emplace_back(SiteList{"characters", "全部角色", true, {}});
  for (size_t i = 0; i < paths.Store().players.size(); ++i)
    characters.entries.push_back(Entry(paths.Character(i), paths.Store().players[i].name,
                                       "第 " + std::to_string(paths.Store().players[i].line) + " 行"));
  KeepWhereOfNamesakes(characters);
  SortByName(characters);
  // The filter's choices in its order, then the items no choice lists.
  const int choices = static_cast<int>(ItemTypeFilterChoices().size());
  // The extra last slot takes the items for which ItemListChoice returns a negative number.
  std::vector<SiteList> items(static_cast<size_t>(choices) + 1);
  for (int choice = 0; choice <= choices; ++choice) {
    SiteList& list = items[static_cast<size_t>(choice)];
    list.stem = "items-" + std::to_string(choice);
    list.titleUtf8 = ItemListName(choice == choices ? -1 : choice);
  }
  for (size_t i = 0; i < paths.Store().items.size(); ++i) {
    const int choice = ItemListChoice(paths.Store().items[i]);
    items[choice < 0 ? static_cast<size_t>(choices) : static_cast<size_t>(choice)].entries.push_back(Entry(
        paths.Item(i), paths.Store().items[i].name,
        std::string(ItemFileOf(paths.Store(), i)) + " 第 " + std::to_string(paths.Store().items[i].line) + " 行"));
  }
  for (SiteList& list : items) {
    // Empty item lists are dropped, so the numbers in the stems can have gaps: they are the
    // choice's number, not a position. The other lists stay even when empty.
    if (list.entries.empty()) continue;
    KeepWhereOfNamesakes(list);
    SortByName(list);
    lists.push_back(std::move(list));
  }
  SiteList bags{"bags", "福袋", true, {}};
  for (size_t i = 0; i < paths.Store().luckyBags.size(); ++i)
    bags.entries.push_back(Entry(paths.Bag(i), paths.Store().luckyBags[i].name));
  SortByName(bags);
  lists.push_back(std::move(bags));
  if (!dropPages) return lists;
  SiteList drops{"drops", "掉落表", false, {}};
  // Entries keep the container's own order and have an empty key, which is why byName is false and
  // no letters are drawn.
  for (const auto& [id, table] : paths.Store().dropTables) {
    drops.entries.push_back({SitePaths::DropTable(id), "掉落表 " + std::to_string(id), {}, {}});
  }
  lists.push_back(std::move(drops));
  return lists;
}

std::string ListPagePath(const SiteList& list, size_t page) {
  return "list/" + list.stem + "-" + std::to_string(page) + ".html";
}

size_t ListPageCount(const SiteList& list) {
  // Rounds up: 1000 entries make 1 page, 1001 make 2. An empty list still has page 1, so the
  // index's link to it has a target.
  return std::max<size_t>(1, (list.entries.size() + kSiteListPageEntries - 1) / kSiteListPageEntries);
}

std::string ListPage(const SiteContext& site, const SiteList& list, size_t at) {
  const size_t count = ListPageCount(list);
  std::string title = list.titleUtf8;
  if (count > 1) title += " · 第 " + std::to_string(at) + " 页";
  HtmlPage page(kListRoot, title, list.titleUtf8 + "：按名称排列的全部记录，每个名称链接到它的页面", site.titleUtf8);
  page.Raw("<h1>");
  page.Text(list.titleUtf8);
  page.Raw(" <span class=\"count\">");
  page.Number(static_cast<long long>(list.entries.size()));
  page.Raw("</span></h1>\n");
  Letters(page, list);
  Pager(page, list, at);
  // `at` must be at least 1, as 0 would wrap around. Page 2 covers the indexes from 1000 up to,
  // but not including, 2000 or the list's end.
  const size_t first = (at - 1) * kSiteListPageEntries;
  const size_t end = std::min(list.entries.size(), first + kSiteListPageEntries);
  if (first >= end) {
    page.None("没有记录");
  } else {
    page.Raw("<ul class=\"index-list\">\n");
    // Starts from the letter of the entry before this page, so a letter that began on the previous
    // page gets no second id here. On page 1 the empty string differs from every letter, so the
    // first entry gets its id.
    std::string last = first == 0 ? std::string() : FirstLetter(list.entries[first - 1].key);
    for (size_t i = first; i < end; ++i) {
      const SiteListEntry& entry = list.entries[i];
      page.Raw("<li");
      if (list.byName) {
        const std::string letter = FirstLetter(entry.key);
        if (letter != last) {
          page.Raw(" id=\"L-");
          page.Raw(letter == "#" ? "0" : letter);
          page.Raw("\"");
          last = letter;
        }
      }
      page.Raw(">");
      page.Link(entry.path, entry.nameUtf8);
      if (!entry.whereUtf8.empty()) {
        page.Raw(" <span class=\"note\">");
        page.Text(entry.whereUtf8);
        page.Raw("</span>");
      }
      page.Raw("\n");
    }
    page.Raw("</ul>\n");
  }
  Pager(page, list, at);
  return page.Finish();
}

// The empty root makes HtmlPage add the search box and the place for its answers.
std::string IndexPage(const SiteContext& site, const std::vector<SiteList>& lists, bool notes) {
  HtmlPage page("", site.titleUtf8, site.titleUtf8 + "：角色、物品、福袋和掉落表，谁掉落什么、几率多少",
                site.titleUtf8);
  page.Raw("<h1>");
  page.Text(site.titleUtf8);
  page.Raw("</h1>\n<p>在上面的搜索框里输入名称的一部分（汉字或拼音）；或者按类别浏览：</p>\n");
  page.Raw("<noscript><p>搜索需要 JavaScript；下面的列表不需要。</p></noscript>\n");
  // The drop rule's note appears only when the site has chances; the pointer may be null.
  if (site.chances != nullptr) page.Raw(DropRuleNote(site.chances->Rule()));
  if (notes) {
    page.Raw("<p class=\"notes-link\">");
    page.Link("更新.html", "更新记录：这次更新改了什么");
    page.Raw("</p>\n");
  }
  const auto summary = [&](const SiteList& list, bool withNames) {
    page.Raw("<section class=\"kind-summary\">\n<h2>");
    page.Link(ListPagePath(list, 1), list.titleUtf8);
    page.Raw(" <span class=\"count\">");
    page.Number(static_cast<long long>(list.entries.size()));
    page.Raw("</span></h2>\n");
    if (withNames && !list.entries.empty()) {
      page.Raw("<ul class=\"index-list\">\n");
      for (size_t i = 0; i < list.entries.size() && i < kSiteIndexEntries; ++i) {
        page.Raw("<li>");
        page.Link(list.entries[i].path, list.entries[i].nameUtf8);
        page.Raw("\n");
      }
      page.Raw("</ul>\n");
      page.Raw("<p class=\"more\">");
      page.Link(ListPagePath(list, 1), "全部 " + std::to_string(list.entries.size()) + " 个 →");
      page.Raw("</p>\n");
    }
    page.Raw("</section>\n");
  };
  for (const SiteList& list : lists) {
    // rfind from position 0 tests for a prefix. Item lists get no section of their own; they are
    // gathered under one heading below.
    if (list.stem.rfind("items-", 0) == 0) continue;
    // The items' section hangs on the list with the stem "bags": without it in `lists`, the index
    // would show no items.
    if (list.stem == "bags") {
      // The items by kind, before the bags and the tables.
      page.Raw("<section class=\"kind-summary\">\n<h2>物品 <span class=\"count\">");
      page.Number(static_cast<long long>(site.store.items.size()));
      page.Raw("</span></h2>\n<ul class=\"index-list\">\n");
      for (const SiteList& items : lists) {
        if (items.stem.rfind("items-", 0) != 0) continue;
        page.Raw("<li>");
        page.Link(ListPagePath(items, 1), items.titleUtf8);
        page.Raw(" <span class=\"count\">");
        page.Number(static_cast<long long>(items.entries.size()));
        page.Raw("</span>\n");
      }
      page.Raw("</ul>\n</section>\n");
    }
    summary(list, true);
  }
  page.Raw(
      "<footer>由 Tavrel 从服务器数据生成。<a "
      "href=\"data.json\">data.json</a>：同样的记录和搜索索引，供程序使用。</footer>\n");
  return page.Finish();
}

}  // namespace tavrel
