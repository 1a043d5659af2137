#include "publish/site_pages.h"

#include <set>

#include "platform/text_codec.h"
#include "publish/site_html.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/chance_lines.h"
#include "views/chance_text.h"
#include "views/character_detail.h"
#include "views/character_places.h"
#include "views/item_catalogue.h"
#include "views/item_detail.h"
#include "views/item_type_filter.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

constexpr const char* kRecordRoot = "../";
constexpr const char* kNoItem = "物品文件中没有这个物品（掉落表里的未知物品）";
constexpr const char* kNoCharacter = "角色文件中没有这个角色";
constexpr const char* kNoBag = "物品文件中没有这个福袋";

std::string Utf8(const std::string& gbk) { return GbkToUtf8(gbk); }

void Title(HtmlPage& page, const std::string& name, std::string_view kind) {
  page.Raw("<h1>");
  page.Text(name);
  page.Raw("</h1>\n<p class=\"kind\">");
  page.Text(kind);
}

// Label and value per row, the way the detail list view shows them.
void FieldTable(HtmlPage& page, const DetailFields& fields) {
  bool any = false;
  for (const DetailField& field : fields) {
    if (field.key.empty()) continue;
    page.Raw(any ? "<dt>" : "<dl class=\"fields\">\n<dt>");
    any = true;
    page.Text(Utf8(field.label));
    page.Raw("<dd>");
    page.Text(Utf8(field.value));
    page.Raw("\n");
  }
  if (any) {
    page.Raw("</dl>\n");
  } else {
    page.None("没有属性");
  }
}

// A table's number, linked to its page where the site has drop tables' pages.
void DropLink(HtmlPage& page, const SiteContext& site, int32_t id) {
  if (site.dropPages) {
    page.Link(SitePaths::DropTable(id), std::to_string(id));
  } else {
    page.Number(id);
  }
}

// The table's entries: the item (linked when an item has the name) and its probability.
// Under a drop rule: the chance, about 1 in how many, and the uses for 90 % (UTF-8).
void ChanceCells(HtmlPage& page, double chance) {
  const std::optional<uint64_t> tries = TriesFor(chance, 0.9);
  page.Raw("<td>");
  page.Text(GbkToUtf8(ChanceText(chance)));  // "<0.001%" escaped
  page.Raw("<td>");
  page.Text(tries ? std::to_string(*tries) : std::string("—"));
}

void DropEntries(HtmlPage& page, const SiteContext& site, const DropTable& table) {
  if (table.entries.empty()) return page.None("这个掉落表没有物品");
  // Under a drop rule the numbers are 概率 as the window calls them, beside each entry's chance.
  std::vector<double> chances;
  if (site.chances != nullptr) {
    chances = EntryChances(site.chances->Rule(), table);
    page.Raw("<table class=\"drops\">\n<tr><th>物品<th>概率<th>几率<th>90% 次数\n");
  } else {
    page.Raw("<table class=\"drops\">\n<tr><th>物品<th>概率\n");
  }
  for (size_t i = 0; i < table.entries.size(); ++i) {
    const DropEntry& entry = table.entries[i];
    page.Raw("<tr><td>");
    page.LinkOrText(site.paths.ItemAsDropped(entry.name), ShownName(entry.name), kNoItem);
    page.Raw("<td>");
    page.Number(entry.probability);
    if (!chances.empty()) ChanceCells(page, chances[i]);
    page.Raw("\n");
  }
  page.Raw("</table>\n");
}

// The bags of a way, at most two at each end with how many levels lie between: a page stays
// bounded however deep the bags nest (UTF-8).
std::string ShortVia(const std::vector<std::string>& via) {
  constexpr size_t kEnds = 2;
  if (via.size() <= 2 * kEnds + 1) return GbkToUtf8(ViaText(via));
  const std::vector<std::string> head(via.begin(), via.begin() + kEnds);
  const std::vector<std::string> tail(via.end() - kEnds, via.end());
  return GbkToUtf8(ViaText(head)) + " > ……中间还有 " + std::to_string(via.size() - 2 * kEnds) + " 层福袋…… > " +
         GbkToUtf8(ViaText(tail));
}

// A page's chances where the bags nest past what a page follows (SiteContext::chances is limited).
void IncompleteNote(HtmlPage& page) {
  page.Raw("<p class=\"note\">福袋层层相套，这里经由福袋只算到 " + std::to_string(kSiteChanceTables) +
           " 个掉落表；更深处的不算在内，实际几率可能更高。</p>\n");
}

// Under a drop rule: what one use of the table gives, through bags at any depth, by descending
// chance.
void TableChanceSection(HtmlPage& page, const SiteContext& site, int32_t dropId, std::string_view heading) {
  if (site.chances == nullptr) return;
  const TableChances answer = site.chances->ForTable(dropId);
  if (!answer.found) return;
  page.Heading(heading);
  page.Raw(DropRuleNote(site.chances->Rule()));
  if (answer.items.empty()) return page.None("什么也得不到");
  page.Raw("<table class=\"drops\">\n<tr><th>物品<th>几率<th>90% 次数<th>经由福袋\n");
  for (size_t i = 0; i < answer.items.size() && i < kSiteListedChances; ++i) {
    const ItemChance& item = answer.items[i];
    page.Raw("<tr><td>");
    page.LinkOrText(site.paths.ItemAsDropped(item.item), ShownName(item.item), kNoItem);
    ChanceCells(page, item.chance);
    page.Raw("<td>");
    if (!item.paths.empty()) page.Text(ShortVia(item.paths[0].via));
    page.Raw("\n");
  }
  page.Raw("</table>\n");
  if (answer.items.size() > kSiteListedChances) {
    page.Raw("<p class=\"note\">只列出几率最高的 " + std::to_string(kSiteListedChances) + " 件，共 " +
             std::to_string(answer.items.size()) + " 件</p>\n");
  }
  if (!answer.complete) IncompleteNote(page);
  page.Raw("<p>每次什么也得不到的几率：");
  page.Text(GbkToUtf8(ChanceText(answer.nothing)));
  page.Raw("</p>\n");
}

// Under a drop rule: every character and bag that gives the item, ranked by chance per use.
void FarmSection(HtmlPage& page, const SiteContext& site, const std::string& nameGbk) {
  if (site.chances == nullptr) return;
  const FarmAnswer farm = site.chances->Farm(nameGbk);
  page.Heading("哪里刷");
  page.Raw(DropRuleNote(site.chances->Rule()));
  if (!farm.complete) IncompleteNote(page);
  if (farm.sources.empty()) return page.None("没有角色或福袋会给");
  page.Raw("<table class=\"drops\">\n<tr><th>来源<th>几率<th>90% 次数<th>经由福袋\n");
  for (size_t i = 0; i < farm.sources.size() && i < kSiteListedChances; ++i) {
    const FarmSource& source = farm.sources[i];
    page.Raw(source.bag ? "<tr><td>福袋 " : "<tr><td>角色 ");
    page.LinkOrText(source.bag ? site.paths.BagNamed(source.source) : site.paths.CharacterNamed(source.source),
                    ShownName(source.source), source.bag ? kNoBag : kNoCharacter);
    ChanceCells(page, source.chance);
    page.Raw("<td>");
    page.Text(ShortVia(source.via));
    page.Raw("\n");
  }
  page.Raw("</table>\n");
  if (farm.sources.size() > kSiteListedChances) {
    page.Raw("<p class=\"note\">只列出几率最高的 " + std::to_string(kSiteListedChances) + " 处，共 " +
             std::to_string(farm.sources.size()) + " 处</p>\n");
  }
}

// "24 白虎村": the map's number and name.
// "24 白虎村": the map's number and name, kept on one line.
void Place(HtmlPage& page, const PlaceRow& place) {
  page.Raw("<span class=\"k\">");
  page.Number(place.map);
  page.Raw(" ");
  // A map the stage header does not name: said in a player's words, not the window's note.
  page.Text(place.symbol.empty() ? "（地图名不详）" : Utf8(place.name));
  page.Raw("</span>");
}

// "掉落表 N", linked to the table's page, then its entries.
void DropTableSection(HtmlPage& page, const SiteContext& site, const DropTable& table) {
  page.Raw("<p>掉落表 ");
  DropLink(page, site, table.id);
  page.Raw("</p>\n");
  DropEntries(page, site, table);
}

void Places(HtmlPage& page, const std::vector<PlaceRow>& places) {
  for (size_t i = 0; i < places.size(); ++i) {
    if (i > 0) page.Raw("、");
    Place(page, places[i]);
  }
}

void Probabilities(HtmlPage& page, const SiteContext& site, int32_t dropId, const std::vector<int32_t>& probabilities) {
  page.Raw(" · <span class=\"k\">掉落表 ");
  DropLink(page, site, dropId);
  page.Raw("</span> · <span class=\"k\">概率 ");
  for (size_t i = 0; i < probabilities.size(); ++i) {
    if (i > 0) page.Raw("、");
    page.Number(probabilities[i]);
  }
  page.Raw("</span>");
}

// Each character with its table, probabilities and places, at most kSiteListedSources of them.
void CharacterSources(HtmlPage& page, const SiteContext& site, const std::vector<SourceCharacter>& characters) {
  page.Raw("<ul>\n");
  for (size_t i = 0; i < characters.size() && i < kSiteListedSources; ++i) {
    const SourceCharacter& c = characters[i];
    page.Raw("<li>");
    page.LinkOrText(site.paths.CharacterNamed(c.character), ShownName(c.character), kNoCharacter);
    Probabilities(page, site, c.dropId, c.probabilities);
    if (!c.maps.empty()) {
      page.Raw(" · 出现地点 ");
      Places(page, c.maps);
    }
    page.Raw("\n");
  }
  page.Raw("</ul>\n");
}

// Each bag whose table names it, linked to the bag's page (which says who gives that bag).
void BagSources(HtmlPage& page, const SiteContext& site, const std::vector<SourceBag>& bags) {
  page.Raw("<ul class=\"bags\">\n");
  for (size_t i = 0; i < bags.size() && i < kSiteListedSources; ++i) {
    const SourceBag& bag = bags[i];
    page.Raw("<li>");
    page.LinkOrText(site.paths.BagNamed(bag.bag), ShownName(bag.bag), kNoBag);
    Probabilities(page, site, bag.dropId, bag.probabilities);
    if (bag.cycle) page.Raw(" <span class=\"note\">(就是这个福袋自己)</span>");
    page.Raw("\n");
  }
  page.Raw("</ul>\n");
}

// "还有 N 个……": what a list left out, and where the whole of it is (the drop tables' pages
// list every character and bag that uses them).
void LeftOut(HtmlPage& page, const SiteContext& site, size_t listed, size_t count, std::string_view what,
             const std::set<int32_t>& tables) {
  if (count <= listed) return;
  page.Raw("<p class=\"note\">只列出前 ");
  page.Number(static_cast<long long>(listed));
  page.Raw(" 个，还有 ");
  page.Number(static_cast<long long>(count - listed));
  page.Raw(" 个");
  page.Text(what);
  if (!site.dropPages) {
    page.Raw("</p>\n");
    return;
  }
  page.Raw("；完整名单在掉落表的页面上：");
  size_t shown = 0;
  for (int32_t id : tables) {
    if (shown++ == kSiteListedSources) {
      page.Raw(" ……");
      break;
    }
    page.Raw(shown > 1 ? "、" : "");
    DropLink(page, site, id);
  }
  page.Raw("</p>\n");
}

// One chain on one line: the character, its bag, ..., the bag that holds the item. A chain of
// many bags shows its two ends and how many levels lie between (each bag's page leads on).
void Chain(HtmlPage& page, const SiteContext& site, const SourceChain& chain) {
  constexpr size_t kEnds = 2;
  page.Raw("<li>角色 ");
  page.LinkOrText(site.paths.CharacterNamed(chain.character), ShownName(chain.character), kNoCharacter);
  const size_t count = chain.bags.size();
  for (size_t i = 0; i < count; ++i) {
    if (count > 2 * kEnds + 1 && i == kEnds) {
      page.Raw(" → <span class=\"note\">……中间还有 ");
      page.Number(static_cast<long long>(count - 2 * kEnds));
      page.Raw(" 层福袋……</span>");
      i = count - kEnds - 1;
      continue;
    }
    page.Raw(" → 福袋 ");
    page.LinkOrText(site.paths.BagNamed(chain.bags[i]), ShownName(chain.bags[i]), kNoBag);
  }
  page.Raw(" → 本物品\n");
}

// Who gives `nameGbk` directly, and through bags at any depth: counts and the shortest chains.
void Sources(HtmlPage& page, const SiteContext& site, const std::string& nameGbk) {
  const SourceNodes direct = site.graph.Direct(nameGbk, &site.tracer);
  const std::set<int32_t> noTables;
  const auto ids = site.store.itemDropIds.find(LowerAsciiGbk(nameGbk));
  const std::set<int32_t>& tables = ids == site.store.itemDropIds.end() ? noTables : ids->second;
  if (direct.droppedBy.empty() && direct.inBags.empty()) {
    page.Heading("掉落角色和福袋");
    page.None("没有角色掉落，也不在任何福袋中");
    return;
  }
  if (!direct.droppedBy.empty()) {
    page.Heading("掉落角色");
    CharacterSources(page, site, direct.droppedBy);
    LeftOut(page, site, kSiteListedSources, direct.droppedBy.size(), "角色", tables);
  }
  if (direct.inBags.empty()) return;
  page.Heading("掉落福袋");
  BagSources(page, site, direct.inBags);
  LeftOut(page, site, kSiteListedSources, direct.inBags.size(), "福袋", tables);
  const SourceReach reach = site.graph.Reach(nameGbk, kSiteChains);
  page.Heading("经由福袋");
  page.Raw("<p>经由福袋（任意层数）共有 ");
  page.Number(static_cast<long long>(reach.characters));
  page.Raw(" 个角色、");
  page.Number(static_cast<long long>(reach.bags));
  page.Raw(" 个福袋可以得到它。");
  if (reach.chains.empty()) {
    page.Raw("没有角色掉落这些福袋。</p>\n");
    return;
  }
  page.Raw(reach.chains.size() == 1 ? "最短的途径：</p>\n" : "最短的几条途径：</p>\n");
  page.Raw("<ol class=\"chains\">\n");
  for (const SourceChain& chain : reach.chains) Chain(page, site, chain);
  page.Raw("</ol>\n");
}

// A list of characters (or bags) by name, each linked to the first record of the name.
void NameList(HtmlPage& page, const SiteContext& site, const std::set<std::string>* names, bool bags,
              std::string_view none) {
  if (names == nullptr || names->empty()) return page.None(none);
  page.Raw("<ul class=\"names\">\n");
  for (const std::string& name : *names) {
    page.Raw("<li>");
    page.LinkOrText(bags ? site.paths.BagNamed(name) : site.paths.CharacterNamed(name), ShownName(name),
                    bags ? kNoBag : kNoCharacter);
    page.Raw("\n");
  }
  page.Raw("</ul>\n");
}

void Origin(HtmlPage& page, const char* file, int32_t line) {
  page.Raw("<p class=\"origin\">");
  page.Raw(file);
  page.Raw(" 第 ");
  page.Number(line);
  page.Raw(" 行</p>\n");
}

std::string ItemTypeName(const ItemStruct& item) {
  const std::optional<std::string_view> type = FindFirstField(item, "type");
  return type ? Utf8(FormatItemValue("type", *type)) : std::string();
}

const std::set<std::string>* OwnersOf(const std::map<int32_t, std::set<std::string>>& owners, int32_t id) {
  auto found = owners.find(id);
  return found == owners.end() ? nullptr : &found->second;
}

}  // namespace

std::string DropRuleNote(const DropRule& rule) {
  std::string text = "<p class=\"note\">几率按掉落规则 <code>" + DropRuleText(rule) + "</code> 计算：";
  switch (rule.kind) {
    case DropRule::Kind::kIndependent:
      text += "每一项各自判定，数字 p 的物品以 p/" + std::to_string(rule.n) + " 的几率掉落";
      break;
    case DropRule::Kind::kOne:
      text += "每次只掷一次 0 至 " + std::to_string(rule.n - 1) + "，各项依次占去与数字一样长的一段，只掉一件";
      break;
    case DropRule::Kind::kWeighted: text += "每次按数字的比重只掉一件"; break;
  }
  return text + "；得到的福袋会被打开，层层算入。</p>\n";
}

std::string ShownName(const std::string& nameGbk) { return nameGbk.empty() ? "（无名）" : GbkToUtf8(nameGbk); }

const char* ItemFileOf(const StoreData& store, size_t position) {
  return position < store.facts.itemsOfFirstFile ? "data/item.txt" : "data/item2.txt";
}

std::string CharacterPage(const SiteContext& site, size_t position) {
  const PlayerStruct& character = site.store.players[position];
  const CharacterDetail detail = DescribeCharacter(site.store, character);
  const std::string name = ShownName(character.name);
  HtmlPage page(kRecordRoot, name + " · 角色", "角色" + name + "的属性、出现地点和掉落的物品、几率", site.titleUtf8);
  Title(page, name, "角色");
  page.Raw("</p>\n");
  // What it drops first: what a player comes for, on a phone too.
  page.Heading("掉落信息");
  if (detail.dropTable != nullptr) {
    DropTableSection(page, site, *detail.dropTable);
    TableChanceSection(page, site, detail.dropTable->id, "每次击杀可得");
  } else if (const std::optional<int32_t> id = CharacterDropId(character); id && *id > 0) {
    page.None("掉落表 " + std::to_string(*id) + " 不在掉落文件中");
  } else {
    page.None("不掉落物品");
  }
  page.Heading("基本信息");
  FieldTable(page, detail.fields);
  page.Heading("出现地点");
  const std::vector<PlaceRow> places = CharacterPlaces(site.store, character);
  if (places.empty()) {
    page.None("没有出现地点");
  } else {
    page.Raw("<ul class=\"places\">\n");
    for (const PlaceRow& place : places) {
      page.Raw("<li>");
      Place(page, place);
      page.Raw("\n");
    }
    page.Raw("</ul>\n");
  }
  Origin(page, "data/Players.txt", character.line);
  return page.Finish();
}

std::string ItemPage(const SiteContext& site, size_t position) {
  const ItemStruct& item = site.store.items[position];
  const std::string name = ShownName(item.name);
  HtmlPage page(kRecordRoot, name + " · 物品", "物品" + name + "的属性，以及哪些角色和福袋掉落它、几率多少",
                site.titleUtf8);
  Title(page, name, "物品");
  if (const std::string type = ItemTypeName(item); !type.empty()) {
    page.Raw(" · ");
    page.Text(type);
  }
  if (std::optional<std::string> bag = site.paths.BagNamed(item.name)) {
    page.Raw(" · ");
    page.Link(*bag, "福袋里有什么");
  }
  page.Raw("</p>\n");
  if (const std::optional<std::string_view> help = FindFirstField(item, "help_string"); help && !help->empty()) {
    page.Raw("<p class=\"help\">");
    page.Text(Utf8(std::string(*help)));
    page.Raw("</p>\n");
  }
  page.Heading("基本信息");
  FieldTable(page, ItemDetailFields(item));
  // The window's two lists, with each source's table, probabilities and places; the bags that
  // lead to it at any depth counted, the shortest chains shown.
  FarmSection(page, site, item.name);
  Sources(page, site, item.name);
  Origin(page, ItemFileOf(site.store, position), item.line);
  return page.Finish();
}

std::string BagPage(const SiteContext& site, size_t position) {
  const ItemStruct& bag = site.store.luckyBags[position];
  const std::string name = ShownName(bag.name);
  HtmlPage page(kRecordRoot, name + " · 福袋", "福袋" + name + "里有什么、几率多少，以及谁给这个福袋", site.titleUtf8);
  Title(page, name, "福袋 · ");
  if (const std::optional<size_t> item = site.paths.ItemPositionAsDropped(bag.name)) {
    page.Link(site.paths.Item(*item), "物品属性和来源");
  }
  page.Raw("</p>\n");
  page.Heading("掉落信息");
  if (const DropTable* table = FindDropTable(site.store, bag.dropId)) {
    DropTableSection(page, site, *table);
    TableChanceSection(page, site, table->id, "每次打开可得");
  } else {
    page.None("掉落表 " + std::to_string(bag.dropId) + " 不在掉落文件中");
  }
  // Who gives the bag: its own page leads up one level at a time.
  Sources(page, site, bag.name);
  return page.Finish();
}

std::string DropTablePage(const SiteContext& site, const DropTable& table) {
  const std::string title = "掉落表 " + std::to_string(table.id);
  HtmlPage page(kRecordRoot, title, title + "的物品和几率，以及用它的角色和福袋", site.titleUtf8);
  // The title says what the page is; the table needs no link to itself.
  page.Raw("<h1>");
  page.Text(title);
  page.Raw("</h1>\n");
  page.Heading("掉落信息");
  if (site.chances != nullptr) page.Raw(DropRuleNote(site.chances->Rule()));
  DropEntries(page, site, table);
  page.Heading("掉落角色");
  NameList(page, site, OwnersOf(site.store.dropOwners, table.id), false, "没有角色用这个掉落表");
  page.Heading("掉落福袋");
  NameList(page, site, OwnersOf(site.store.luckyBagsByDrop, table.id), true, "没有福袋打开成这个掉落表");
  Origin(page, "data/DROPITEM.TXT", table.line);
  return page.Finish();
}

int ItemListChoice(const ItemStruct& item) {
  const std::optional<std::string_view> type = FindFirstField(item, "type");
  return type ? FindItemTypeFilterChoice(*type) : -1;
}

std::string ItemListName(int choice) {
  if (choice < 0) return "其他";
  return GbkToUtf8(ItemTypeFilterChoices()[static_cast<size_t>(choice)]);
}

}  // namespace tavrel
