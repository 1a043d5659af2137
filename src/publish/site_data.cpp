/*
 * Turns the store's records into the site's data files: data.json with its parts under data/, and
 * the scripts under search/ that the search box loads. JsonOut appends values to a string as they
 * are made, DataParts cuts one kind's records into files by size, and FieldKeys numbers the field
 * keys while records are written. The index in data.json therefore has to be written after the
 * records. SiteDataFiles takes the whole search document as ready text, while SiteSearchFiles
 * spreads the same entries over shards. Record names are GBK in the store and become UTF-8 on
 * output.
 */
#include "publish/site_data.h"

#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/byte_facts.h"
#include "platform/text_codec.h"
#include "publish/json_writer.h"
#include "publish/site_pages.h"
#include "store/store.h"
#include "views/character_detail.h"
#include "views/character_places.h"
#include "views/item_detail.h"
#include "views/name_matcher.h"
#include "views/pinyin_table.h"
#include "views/store_lookup.h"

namespace tavrel {

namespace {

// JSON written as it is made, without blanks: data.json describes every record, and a document
// model of it would cost more than the pages themselves. Commas come by themselves.
class JsonOut {
 public:
  // Text already in the string is kept, but not looked at: the first value gets no comma, whatever
  // stands before it.
  explicit JsonOut(std::string& text) : text_(text) {}

  // A container is itself a value of its parent, so it takes the parent's comma before its
  // bracket; then the comma state starts afresh for its contents. Brackets aren't matched up, so
  // the caller must close what it opens with the right character.
  JsonOut& Open(char bracket) {
    Comma();
    text_ += bracket;
    first_ = true;
    return *this;
  }
  JsonOut& Close(char bracket) {
    text_ += bracket;
    // No stack of levels is needed: once a container closes, its parent holds at least one value,
    // so whatever comes next there needs a comma, even if the closed container was empty.
    first_ = false;
    return *this;
  }
  // An object's key: an ASCII word of ours.
  JsonOut& Key(std::string_view key) {
    // The key goes in unescaped, so it must hold no quote, backslash or control character; Member
    // is for other text.
    Comma();
    text_ += '"';
    text_ += key;
    text_ += "\":";
    // The value after the colon must not get a comma, so it is treated like the first value of a
    // container.
    first_ = true;
    return *this;
  }
  // An object's key that is any text.
  JsonOut& Member(std::string_view utf8) {
    Comma();
    text_ += JsonQuote(utf8);
    text_ += ':';
    first_ = true;
    return *this;
  }
  JsonOut& Utf8(std::string_view text) {
    Comma();
    text_ += JsonQuote(text);
    return *this;
  }
  JsonOut& Gbk(const std::string& text) { return Utf8(GbkToUtf8(text)); }
  JsonOut& Integer(long long n) {
    Comma();
    text_ += std::to_string(n);
    return *this;
  }
  JsonOut& Null() {
    Comma();
    text_ += "null";
    return *this;
  }
  // A document written elsewhere, as one value.
  JsonOut& Raw(std::string_view json) {
    Comma();
    text_ += json;
    return *this;
  }

 private:
  // Runs before each key and value. Open('['), Integer(1), Integer(2) gives "[1,2": the first
  // number finds first_ set and clears it, the second finds it clear and adds the comma.
  void Comma() {
    if (!first_) text_ += ',';
    first_ = false;
  }

  // Not owned: the string must outlive this object. Callers may append text of their own between
  // calls, as SiteSearchFiles does to wrap JSON in a function call.
  std::string& text_;
  bool first_ = true;
};

// The field keys of one kind of record in order of first use, and their labels: a record's
// fields name their key by its place here, which keeps data.json less than half as long.
class FieldKeys {
 public:
  size_t Place(const DetailField& field) {
    // A new key takes the next free place, and a known one keeps its own: keys A, B, A give 0, 1,
    // 0. The label stored is the one that came with the key's first use.
    auto [place, added] = places_.try_emplace(field.key, keys_.size());
    if (added) {
      // Both lists grow together, so a place is valid in either of them.
      keys_.push_back(field.key);
      labels_.push_back(field.label);
    }
    return place->second;
  }
  // {"keys": [KEY], "labels": [LABEL]}
  void Write(JsonOut& json) const {
    // Call this after the last record's fields have gone through Place; a key added later would
    // have a place that the written list lacks.
    json.Open('{').Key("keys").Open('[');
    for (const std::string& key : keys_) json.Gbk(key);
    json.Close(']').Key("labels").Open('[');
    for (const std::string& label : labels_) json.Gbk(label);
    json.Close(']').Close('}');
  }

 private:
  std::unordered_map<std::string, size_t> places_;
  std::vector<std::string> keys_;
  std::vector<std::string> labels_;
};

// [key's place, value] per field shown, [key's place, value, raw] where the value before it was
// put into words differs.
void WriteFields(JsonOut& json, const DetailFields& fields, FieldKeys& keys) {
  json.Open('[');
  for (const DetailField& field : fields) {
    // Skipped before Place is called, so an empty key never takes up a place in the lists.
    if (field.key.empty()) continue;
    json.Open('[').Integer(static_cast<long long>(keys.Place(field))).Gbk(field.value);
    // The length of the array tells a reader which case it is: with two elements, the raw text
    // equals the value.
    if (field.raw != field.value) json.Gbk(field.raw);
    json.Close(']');
  }
  json.Close(']');
}

template <typename Names>
void WriteNames(JsonOut& json, const Names& names) {
  json.Open('[');
  for (const auto& name : names) {
    // Serves containers of strings and of pointers to strings. The choice must be made at compile
    // time, because *name doesn't compile for a std::string. Pointers are followed unchecked, so
    // they must not be null.
    if constexpr (std::is_pointer_v<std::decay_t<decltype(name)>>) {
      json.Gbk(*name);
    } else {
      json.Gbk(name);
    }
  }
  json.Close(']');
}

// The records of one kind, in files of at most `limit` bytes each: a record goes whole into
// the file being filled, or opens the next when it would not fit (a file is "[RECORD,...]\n").
class DataParts {
 public:
  DataParts(std::string kind, size_t limit) : kind_(std::move(kind)), limit_(limit) {}

  // The record's JSON is written into the string handed to `write`.
  template <typename Write>
  void Add(Write&& write) {
    // The buffer is reused from record to record. The record is built apart from the file because
    // its size has to be known before choosing which file takes it.
    record_.clear();
    JsonOut json(record_);
    write(json);
    // Counts the joining comma and the closing "]\n". With a limit of 100 and 60 bytes in the
    // file, a record of 37 bytes still fits (60 + 1 + 37 + 2 = 100), and one of 38 opens the next
    // file. An empty file takes its first record without this test, so a record longer than the
    // limit gets a file to itself that exceeds it.
    if (!current_.empty() && current_.size() + 1 + record_.size() + 2 > limit_) Flush();
    current_ += current_.empty() ? '[' : ',';
    current_ += record_;
  }

  // Every file of the kind (one, holding [], when there are no records), in order.
  std::vector<SiteFile> Finish() {
    // With no records at all, this still makes one file, so each kind has a path to list. The
    // parts are moved out, so call it once, after the last Add.
    if (!current_.empty() || parts_.empty()) Flush();
    return std::move(parts_);
  }

 private:
  void Flush() {
    // Reached when there were no records; otherwise Add has already written the bracket.
    if (current_.empty()) current_ += '[';
    current_ += "]\n";
    // The number is taken before the file is added, so the names count from 1.
    parts_.push_back({"data/" + kind_ + "-" + std::to_string(parts_.size() + 1) + ".json", std::move(current_)});
    // A moved-from string has no specified content, and Add relies on an empty one to know that a
    // new file starts.
    current_.clear();
  }

  std::string kind_;
  size_t limit_;
  std::string record_;
  std::string current_;
  std::vector<SiteFile> parts_;
};

// Fills `keys` as a side effect, so the caller can write the key list once this returns. A
// character's details are gathered inside the callback and dropped after its record, so the
// details of all characters are not held at once.
std::vector<SiteFile> WriteCharacters(const SitePaths& paths, FieldKeys& keys, size_t limit) {
  DataParts parts("characters", limit);
  for (size_t i = 0; i < paths.Store().players.size(); ++i) {
    parts.Add([&](JsonOut& json) {
      const PlayerStruct& character = paths.Store().players[i];
      const CharacterDetail detail = DescribeCharacter(paths.Store(), character);
      const std::optional<int32_t> dropId = CharacterDropId(character);
      json.Open('{').Key("name").Gbk(character.name).Key("page").Utf8(paths.Character(i));
      json.Key("line").Integer(character.line).Key("drop_id");
      // The key is written even without a drop table, with null as its value, so a missing id
      // can't be taken for the id 0.
      if (dropId) json.Integer(*dropId);
      else json.Null();
      json.Key("fields");
      WriteFields(json, detail.fields, keys);
      json.Key("places").Open('[');
      for (const PlaceRow& place : CharacterPlaces(paths.Store(), character))
        json.Open('[').Integer(place.map).Gbk(place.name).Close(']');
      json.Close(']').Close('}');
    });
  }
  return parts.Finish();
}

std::vector<SiteFile> WriteItems(const SitePaths& paths, FieldKeys& keys, size_t limit) {
  DataParts parts("items", limit);
  for (size_t i = 0; i < paths.Store().items.size(); ++i) {
    parts.Add([&](JsonOut& json) {
      const ItemStruct& item = paths.Store().items[i];
      // Sources are looked up by the item's name, not its position, so items that share a name get
      // the same lists.
      const ItemSources sources = FindItemSources(paths.Store(), item.name);
      json.Open('{').Key("name").Gbk(item.name).Key("page").Utf8(paths.Item(i));
      json.Key("file")
          .Utf8(ItemFileOf(paths.Store(), i))
          .Key("line")
          .Integer(item.line)
          .Key("list")
          .Utf8(ItemListName(ItemListChoice(item)));
      json.Key("fields");
      WriteFields(json, ItemDetailFields(item), keys);
      json.Key("dropped_by");
      WriteNames(json, sources.characters);
      json.Key("in_bags");
      WriteNames(json, sources.luckyBags);
      json.Close('}');
    });
  }
  return parts.Finish();
}

// Bags have no list of detail fields, so unlike characters and items they need no FieldKeys.
std::vector<SiteFile> WriteBags(const SitePaths& paths, size_t limit) {
  DataParts parts("bags", limit);
  for (size_t i = 0; i < paths.Store().luckyBags.size(); ++i) {
    parts.Add([&](JsonOut& json) {
      json.Open('{').Key("name").Gbk(paths.Store().luckyBags[i].name).Key("page").Utf8(paths.Bag(i));
      json.Key("drop_id").Integer(paths.Store().luckyBags[i].dropId).Close('}');
    });
  }
  return parts.Finish();
}

void WriteOwners(JsonOut& json, const std::map<int32_t, std::set<std::string>>& owners, int32_t id) {
  const auto found = owners.find(id);
  // An id without owners is written as []. Both branches give a set by value, so the found set is
  // copied, and the temporary lasts until WriteNames returns.
  WriteNames(json, found == owners.end() ? std::set<std::string>() : found->second);
}

std::vector<SiteFile> WriteDropTables(const SitePaths& paths, size_t limit, bool dropPages) {
  DataParts parts("drop_tables", limit);
  // Not a structured binding: clang 14 (the sanitizer build's) cannot capture one in a lambda.
  for (const auto& idAndTable : paths.Store().dropTables) {
    const int32_t id = idAndTable.first;
    const DropTable& table = idAndTable.second;
    parts.Add([&](JsonOut& json) {
      json.Open('{').Key("id").Integer(id).Key("page");
      // Without drop table pages there is nothing to link to, so the page is null while the rest
      // of the record stays the same.
      if (dropPages) json.Utf8(SitePaths::DropTable(id));
      else json.Null();
      json.Key("line").Integer(table.line);
      json.Key("entries").Open('[');
      for (const DropEntry& entry : table.entries) {
        json.Open('[').Gbk(entry.name).Integer(entry.probability);
        // An entry has three elements either way: name, probability, and the position found for
        // the name, or null when none is found.
        const std::optional<size_t> item = paths.ItemPositionAsDropped(entry.name);
        if (item) json.Integer(static_cast<long long>(*item));
        else json.Null();
        json.Close(']');
      }
      json.Close(']').Key("characters");
      WriteOwners(json, paths.Store().dropOwners, id);
      json.Key("bags");
      WriteOwners(json, paths.Store().luckyBagsByDrop, id);
      json.Close('}');
    });
  }
  return parts.Finish();
}

// Every searchable record: characters, items, lucky bags, in list order.
template <typename Visit>
void ForEachSearchEntry(const SitePaths& paths, Visit&& visit) {
  // The numbers 0, 1 and 2 are places in kKinds and kFolders, and each path must begin with its
  // kind's folder, because the callers cut off that many characters. Names are handed over in GBK.
  for (size_t i = 0; i < paths.Store().players.size(); ++i) visit(paths.Store().players[i].name, 0, paths.Character(i));
  for (size_t i = 0; i < paths.Store().items.size(); ++i) visit(paths.Store().items[i].name, 1, paths.Item(i));
  for (size_t i = 0; i < paths.Store().luckyBags.size(); ++i) visit(paths.Store().luckyBags[i].name, 2, paths.Bag(i));
}

// The order here and in kFolders must match the kind numbers in ForEachSearchEntry: search entries
// store just the number.
constexpr const char* kKinds[] = {"角色", "物品", "福袋"};
constexpr const char* kFolders[] = {"character/", "item/", "bag/"};

// Splits a unit back into its two GBK bytes: 0xD6D0 becomes D6 D0, which is 中. Meant for two-byte
// units; an ASCII unit would gain a zero byte in front, so callers pass units above 0xFF.
std::string PackedCharacter(uint16_t unit) {
  std::string gbk;
  gbk += static_cast<char>(unit >> 8);
  gbk += static_cast<char>(unit & 0xFF);
  return GbkToUtf8(gbk);
}

}  // namespace

std::vector<SiteFile> SiteDataFiles(const SitePaths& paths, const std::string& titleUtf8, const std::string& searchJson,
                                    size_t partBytes, bool dropPages) {
  FieldKeys characterKeys;
  FieldKeys itemKeys;
  std::vector<SiteFile> files(1);  // data.json first: it names the others
  // The elements of a braced list are evaluated in order, and all four kinds are complete before
  // the index is begun below.
  std::pair<const char*, std::vector<SiteFile>> kinds[] = {
      {"characters", WriteCharacters(paths, characterKeys, partBytes)},
      {"items", WriteItems(paths, itemKeys, partBytes)},
      {"bags", WriteBags(paths, partBytes)},
      {"drop_tables", WriteDropTables(paths, partBytes, dropPages)},
  };
  // The keys go into the index, so they are known only once every record is written.
  std::string& text = files[0].content;
  files[0].path = "data.json";
  JsonOut json(text);
  json.Open('{').Key("title").Utf8(titleUtf8).Key("fields").Open('{').Key("character");
  characterKeys.Write(json);
  json.Key("item");
  itemKeys.Write(json);
  json.Close('}').Key("files").Open('{');
  // The paths are read here, before the loop further down moves the parts away.
  for (const auto& [kind, parts] : kinds) {
    json.Key(kind).Open('[');
    for (const SiteFile& part : parts) json.Utf8(part.path);
    json.Close(']');
  }
  json.Key("search").Open('[').Utf8("data/search.json").Close(']').Close('}').Close('}');
  // The last use of `text`: it refers into files[0], and the push_back calls below may reallocate
  // the vector and leave the reference dangling.
  text += '\n';
  for (auto& [kind, parts] : kinds) {
    for (SiteFile& part : parts) files.push_back(std::move(part));
  }
  // The path must be the same as the one listed under "search" above.
  files.push_back({"data/search.json", searchJson + "\n"});
  return files;
}

std::string SiteSearchJson(const SitePaths& paths) {
  std::string text;
  JsonOut json(text);
  json.Open('{').Key("kinds").Open('[');
  for (const char* kind : kKinds) json.Utf8(kind);
  json.Close(']').Key("folders").Open('[');
  for (const char* folder : kFolders) json.Utf8(folder);
  json.Close(']').Key("entries").Open('[');
  std::set<uint16_t> characters;  // the GBK characters the names hold
  ForEachSearchEntry(paths, [&](const std::string& name, int kind, const std::string& page) {
    for (size_t i = 0; i < name.size(); ++i) {
      const auto lead = static_cast<unsigned char>(name[i]);
      // A GBK trail byte can fall in the ASCII range, so it is skipped together with its lead byte
      // rather than read as a character. A lead byte at the very end of the name has no partner
      // and is not collected.
      if (IsLeadByte(lead) && i + 1 < name.size()) {
        characters.insert(static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(name[i + 1])));
        ++i;
      }
    }
    const std::string utf8 = GbkToUtf8(name);
    json.Open('[').Utf8(utf8).Integer(kind);
    const std::string_view file = std::string_view(page).substr(std::string_view(kFolders[kind]).size());
    // The file name is left out when it is just the name plus ".html", which a reader can rebuild,
    // as the site script's pageOf does. It is added as a third element when it differs.
    if (file != utf8 + ".html") json.Utf8(file);
    json.Close(']');
  });
  json.Close(']').Key("readings").Open('{');
  // The set is walked in ascending GBK order, so the same names give the same text on each run.
  for (uint16_t unit : characters) {
    std::string joined;
    for (std::string_view reading : GbkReadings(static_cast<unsigned char>(unit >> 8), unit & 0xFF)) {
      if (!joined.empty()) joined += ' ';
      joined += reading;
    }
    // A character without readings is left out rather than given an empty string.
    if (!joined.empty()) json.Member(PackedCharacter(unit)).Utf8(joined);
  }
  json.Close('}').Key("simplify").Open('{');
  for (size_t i = 0; i < kTraditionalPairCount; ++i) {
    const TraditionalPair& pair = kTraditionalPairs[i];
    // Pairs whose simplified form is in no name are left out: turning a typed character into one
    // that no name holds could find nothing.
    if (characters.count(pair.simplified) != 0) {
      json.Member(PackedCharacter(pair.traditional)).Utf8(PackedCharacter(pair.simplified));
    }
  }
  json.Close('}').Close('}');
  return text;
}

namespace {

// The first code point of UTF-8 text (the search's scripts compare UTF-16 units, which for GBK
// characters are the code points).
uint32_t CodePoint(std::string_view utf8) {
  // Goes through unsigned char because plain char may be signed, and a byte such as 0xE4 would
  // then widen to a huge number.
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(utf8[i])); };
  if (utf8.empty()) return 0;
  if (byte(0) < 0x80) return byte(0);
  if (byte(0) < 0xE0 && utf8.size() >= 2) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
  // For 中, bytes E4 B8 AD: 0x4000 | 0xE00 | 0x2D = 0x4E2D.
  if (byte(0) < 0xF0 && utf8.size() >= 3) return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
  return 0xFFFD;
}

// One shard of the search being filled: its entries in list order, and the characters they hold.
struct SearchShard {
  // Entries joined by commas, without the enclosing brackets, which SiteSearchFiles adds when it
  // writes the shard.
  std::string entries;
  std::set<uint16_t> characters;
};

// What each GBK unit of the names is searched by: the units (lead << 8 | trail, or an ASCII byte)
// of a name, one by one.
template <typename Visit>
void ForEachUnit(const std::string& name, Visit&& visit) {
  for (size_t i = 0; i < name.size(); ++i) {
    const auto lead = static_cast<unsigned char>(name[i]);
    if (IsLeadByte(lead) && i + 1 < name.size()) {
      visit(static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(name[i + 1])));
      ++i;
    } else {
      // A lead byte cut off at the end of a name arrives here too, as a unit from 0x80 to 0xFF.
      // Callers drop that range; a whole pair is above 0xFF because its lead byte is not zero.
      visit(static_cast<uint16_t>(lead));
    }
  }
}

// Uses the low four bits, so a whole unit can be passed for its last digit: for '5' (0x35), the
// calls with unit >> 4 and unit give "35".
char HexDigit(unsigned n) { return "0123456789abcdef"[n & 15]; }

}  // namespace

std::vector<SiteFile> SiteSearchFiles(const SitePaths& paths) {
  // The simplified forms the search knows: those of the characters the names hold (as in
  // SiteSearchJson).
  std::set<uint16_t> held;
  ForEachSearchEntry(paths, [&](const std::string& name, int, const std::string&) {
    ForEachUnit(name, [&](uint16_t unit) {
      if (unit > 0xFF) held.insert(unit);
    });
  });
  std::unordered_map<uint16_t, uint16_t> simplify;
  for (size_t i = 0; i < kTraditionalPairCount; ++i) {
    if (held.count(kTraditionalPairs[i].simplified) != 0) {
      simplify.emplace(kTraditionalPairs[i].traditional, kTraditionalPairs[i].simplified);
    }
  }
  std::map<std::string, SearchShard> shards;
  // A set, so a name that leads to the same shard by several characters is entered there once.
  std::set<std::string> keys;
  ForEachSearchEntry(paths, [&](const std::string& name, int kind, const std::string& page) {
    keys.clear();
    // A query may begin at any character of a name, so the name is filed under each of them. The
    // keys must be spelled exactly as the script's Query.shard spells them, or the search would
    // ask for the wrong shard.
    ForEachUnit(name, [&](uint16_t unit) {
      if (unit < 0x80) {
        const char c = static_cast<char>(unit);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
          // Setting bit 0x20 lowers an ASCII capital, matching the script, which lowers the query
          // before choosing a shard.
          keys.insert(std::string("l-") + static_cast<char>(c | 0x20));
        } else {
          keys.insert(std::string("o-") + HexDigit(unit >> 4) + HexDigit(unit));
        }
        return;
      }
      if (unit <= 0xFF) return;  // a lead byte without its trail byte: no character
      const auto found = simplify.find(unit);
      const uint16_t simple = found == simplify.end() ? unit : found->second;
      // The bucket comes from the simplified form, so either form typed leads to the same shard. 中
      // is code point 20013; with 100 buckets, for example, it would go to c-13.
      keys.insert("c-" + std::to_string(CodePoint(PackedCharacter(simple)) % kSearchBuckets));
      for (std::string_view reading : GbkReadings(static_cast<unsigned char>(unit >> 8), unit & 0xFF)) {
        // Each reading counts, so a character with several is found by the first letter of any of
        // them. A reading must not be empty here.
        keys.insert(std::string("l-") + reading[0]);
        if (reading[0] == 'v') keys.insert("l-u");  // ü typed as u
      }
    });
    std::string entry;
    JsonOut json(entry);
    const std::string utf8 = GbkToUtf8(name);
    json.Open('[').Utf8(utf8).Integer(kind);
    const std::string_view file = std::string_view(page).substr(std::string_view(kFolders[kind]).size());
    if (file != utf8 + ".html") json.Utf8(file);
    json.Close(']');
    // The entry is copied whole into each of its shards, so one shard is enough to answer a query.
    // Names come in list order, and each shard keeps that order.
    for (const std::string& key : keys) {
      SearchShard& shard = shards[key];
      if (!shard.entries.empty()) shard.entries += ',';
      shard.entries += entry;
      // Takes all the characters of the name, not just the one that led to this shard: the rest of
      // a query may spell out the others, and the script needs their readings for that.
      ForEachUnit(name, [&](uint16_t unit) {
        if (unit > 0xFF) shard.characters.insert(unit);
      });
    }
  });
  std::vector<SiteFile> files(1);
  files[0].path = "search/index.js";
  std::string& index = files[0].content;
  JsonOut json(index);
  // Assigned before the first JSON call, since the assignment replaces the whole string. The JSON
  // that follows is the second argument of the call.
  index = "TAVREL_SEARCH_LOADED(\"index\",";
  json.Open('{').Key("kinds").Open('[');
  for (const char* kindName : kKinds) json.Utf8(kindName);
  json.Close(']').Key("folders").Open('[');
  for (const char* folder : kFolders) json.Utf8(folder);
  // The script takes its remainder by this number, so it has to be the one used for the "c-" keys
  // above.
  json.Close(']').Key("buckets").Integer(kSearchBuckets).Key("shards").Open('[');
  // Lists just the shards that hold a name; for any other key, the script reports no match without
  // requesting a file.
  for (const auto& [key, shard] : shards) json.Utf8(key);
  json.Close(']').Key("simplify").Open('{');
  for (size_t i = 0; i < kTraditionalPairCount; ++i) {
    const TraditionalPair& pair = kTraditionalPairs[i];
    if (held.count(pair.simplified) != 0) {
      json.Member(PackedCharacter(pair.traditional)).Utf8(PackedCharacter(pair.simplified));
    }
  }
  json.Close('}').Close('}');
  index += ");\n";
  for (const auto& [key, shard] : shards) {
    // Adding a file may move the earlier ones, so `index` must not be used from here on, and
    // `file` is good until the next turn of the loop.
    SiteFile& file = files.emplace_back();
    file.path = "search/" + key + ".js";
    std::string& text = file.content;
    // Keys consist of ASCII letters, digits and hyphens, so they need no escaping in the script or
    // in the file name.
    text = "TAVREL_SEARCH_LOADED(\"" + key + "\",{\"entries\":[" + shard.entries + "],";
    // A new writer puts no comma before its first key; the text above already ends with one.
    JsonOut readings(text);
    readings.Key("readings").Open('{');
    for (uint16_t unit : shard.characters) {
      std::string joined;
      for (std::string_view reading : GbkReadings(static_cast<unsigned char>(unit >> 8), unit & 0xFF)) {
        if (!joined.empty()) joined += ' ';
        joined += reading;
      }
      if (!joined.empty()) readings.Member(PackedCharacter(unit)).Utf8(joined);
    }
    readings.Close('}');
    // Closes the object that was opened as plain text above, then the function call.
    text += "});\n";
  }
  return files;
}

}  // namespace tavrel
