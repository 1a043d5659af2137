/*
 * Renders the difference between two data versions as one HTML section and stacks such sections on
 * a page that grows with each export. EarlierNotes takes the old sections out of a page written
 * before, NotesSection builds the new one from the VersionDiff, and NotesPage puts the two
 * together between the same markers, so its output can be fed back to EarlierNotes next time. The
 * page itself is thus the store of past notes, and the marker strings are its format.
 */
#include "publish/site_notes.h"

#include "platform/text_codec.h"
#include "publish/site_html.h"

namespace tavrel {

namespace {

// Matched byte for byte in pages already written: after a change to either marker, EarlierNotes
// returns nothing for those pages and their notes drop out of the next one.
constexpr const char* kBegin = "<!-- notes -->\n";
constexpr const char* kEnd = "<!-- /notes -->\n";
// Ends what NotesSection returns and lets NotesPage find where the newest earlier section stops,
// so a section must not contain another.
constexpr const char* kSectionEnd = "</section>\n";

std::string NoteUtf8(const std::string& gbk) { return GbkToUtf8(gbk); }

std::string NoteValues(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += (text.empty() ? "" : "、") + NoteUtf8(value);
  return text.empty() ? "（无）" : text;
}

// {30, 50} gives "30、50"; an empty list gives "（无）", as for a drop that one of the two versions
// lacks.
std::string NoteNumbers(const std::vector<int32_t>& numbers) {
  std::string text;
  for (int32_t n : numbers) text += (text.empty() ? "" : "、") + std::to_string(n);
  return text.empty() ? "（无）" : text;
}

// With 203 records and a limit of 200 this says 3 are left out. The early return also keeps the
// unsigned subtraction from wrapping.
void NoteLeftOut(HtmlPage& page, size_t count) {
  if (count <= kSiteNotesListed) return;
  page.Raw("<li class=\"note\">还有 ");
  page.Number(static_cast<long long>(count - kSiteNotesListed));
  page.Raw(" 个没有列出\n");
}

// Added, removed and changed records of one kind; `pageOf` the page of a record of the new data.
template <typename PageOf>
void NoteRecords(HtmlPage& page, const RecordChanges& changes, std::string_view kind, PageOf&& pageOf) {
  // Leaves a <ul> open for the caller to close. The count is the full one, even when the list
  // below is cut.
  const auto heading = [&](std::string_view what, size_t count) {
    page.Raw("<h3>");
    page.Text(what);
    page.Text(kind);
    page.Raw(" <span class=\"count\">");
    page.Number(static_cast<long long>(count));
    page.Raw("</span></h3>\n<ul>\n");
  };
  if (!changes.added.empty()) {
    heading("新增", changes.added.size());
    for (size_t i = 0; i < changes.added.size() && i < kSiteNotesListed; ++i) {
      page.Raw("<li>");
      page.Link(pageOf(changes.added[i].position), ShownName(changes.added[i].name));
      page.Raw("\n");
    }
    NoteLeftOut(page, changes.added.size());
    page.Raw("</ul>\n");
  }
  if (!changes.removed.empty()) {
    heading("删除", changes.removed.size());
    for (size_t i = 0; i < changes.removed.size() && i < kSiteNotesListed; ++i) {
      page.Raw("<li>");
      // Plain text, since pageOf takes positions in the new data and a removed record has none
      // there.
      page.Text(ShownName(changes.removed[i].name));
      page.Raw("\n");
    }
    NoteLeftOut(page, changes.removed.size());
    page.Raw("</ul>\n");
  }
  if (!changes.changed.empty()) {
    heading("改动", changes.changed.size());
    for (size_t i = 0; i < changes.changed.size() && i < kSiteNotesListed; ++i) {
      const RecordChange& change = changes.changed[i];
      page.Raw("<li>");
      page.Link(pageOf(change.newPosition), ShownName(change.name));
      page.Raw("：");
      for (size_t f = 0; f < change.fields.size(); ++f) {
        if (f > 0) page.Raw("；");
        page.Text(NoteUtf8(change.fields[f].label));
        page.Raw(" ");
        page.Text(NoteValues(change.fields[f].oldValues));
        page.Raw(" → ");
        page.Text(NoteValues(change.fields[f].newValues));
      }
      page.Raw("\n");
    }
    NoteLeftOut(page, changes.changed.size());
    page.Raw("</ul>\n");
  }
}

}  // namespace

std::string NotesSection(const SiteContext& site, const VersionDiff& diff, std::string_view sinceUtf8) {
  // The section alone: written into a page of the site's root (where 更新.html is), whose head and
  // foot are cut off again.
  std::string before = HtmlPage("", "", "", "").Finish();
  before.resize(before.size() - std::string_view("</main>\n").size());
  HtmlPage out("", "", "", "");
  out.Raw("<section class=\"notes\">\n<h2>与 ");
  out.Text(sinceUtf8);
  out.Raw(" 相比</h2>\n");
  if (diff.Empty()) out.None("没有变化");
  NoteRecords(out, diff.characters, "角色", [&](size_t position) { return site.paths.Character(position); });
  NoteRecords(out, diff.items, "物品", [&](size_t position) { return site.paths.Item(position); });
  if (!diff.drops.empty()) {
    out.Raw("<h3>掉落变化 <span class=\"count\">");
    out.Number(static_cast<long long>(diff.drops.size()));
    out.Raw("</span></h3>\n<ul>\n");
    for (size_t i = 0; i < diff.drops.size() && i < kSiteNotesListed; ++i) {
      const DropChange& change = diff.drops[i];
      const bool character = change.kind == DropSourceKind::Character;
      out.Raw(character ? "<li>角色 " : "<li>福袋 ");
      // The source may exist in the old data alone; CharacterNamed and BagNamed then return
      // nullopt and the name is shown without a link.
      out.LinkOrText(character ? site.paths.CharacterNamed(change.source) : site.paths.BagNamed(change.source),
                     ShownName(change.source), "这个版本里没有它");
      out.Raw(" 的 ");
      out.LinkOrText(site.paths.ItemAsDropped(change.item), ShownName(change.item), "这个版本里没有这个物品");
      out.Raw("：概率 ");
      out.Text(NoteNumbers(change.oldProbabilities));
      out.Raw(" → ");
      out.Text(NoteNumbers(change.newProbabilities));
      out.Raw("\n");
    }
    NoteLeftOut(out, diff.drops.size());
    out.Raw("</ul>\n");
  }
  out.Raw(kSectionEnd);
  std::string whole = out.Finish();
  whole.resize(whole.size() - std::string_view("</main>\n").size());
  return whole.substr(before.size());
}

std::string EarlierNotes(const std::string& page) {
  const size_t begin = page.find(kBegin);
  const size_t end = page.find(kEnd);
  // A page without both markers in order counts as having no notes. Past this check the length
  // below cannot wrap, because kEnd cannot start inside kBegin.
  if (begin == std::string::npos || end == std::string::npos || end < begin) return {};
  return page.substr(begin + std::string_view(kBegin).size(), end - begin - std::string_view(kBegin).size());
}

std::string NotesPage(const SiteContext& site, const std::string& newest, const std::string& earlier) {
  HtmlPage page("", "更新记录", site.titleUtf8 + "的更新记录：每次更新新增、删除和改动的角色、物品与掉落",
                site.titleUtf8);
  page.Raw("<h1>更新记录</h1>\n");
  page.Raw(kBegin);
  const size_t first = earlier.find(kSectionEnd);
  // Compares just the topmost earlier section, byte for byte, so a section equal to an older one
  // further down is still added. An empty `newest` never matches and adds nothing.
  const bool repeats =
      first != std::string::npos && earlier.substr(0, first + std::string_view(kSectionEnd).size()) == newest;
  if (!repeats) page.Raw(newest);
  page.Raw(earlier);
  page.Raw(kEnd);
  return page.Finish();
}

}  // namespace tavrel
