#include "publish/site_data.h"

#include <set>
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

JsonValue Text(const std::string& gbk) { return JsonValue::String(GbkToUtf8(gbk)); }

// The field keys of one kind of record in order of first use, and their labels: a record's
// fields name their key by its place here, which keeps data.json less than half as long.
class FieldKeys {
 public:
  size_t Place(const DetailField& field) {
    auto [place, added] = places_.try_emplace(field.key, keys_.size());
    if (added) {
      keys_.push_back(field.key);
      labels_.push_back(field.label);
    }
    return place->second;
  }
  // {"keys": [KEY], "labels": [LABEL]}
  JsonValue Json() const {
    JsonValue keys = JsonValue::Array();
    JsonValue labels = JsonValue::Array();
    for (size_t i = 0; i < keys_.size(); ++i) {
      keys.Append(Text(keys_[i]));
      labels.Append(Text(labels_[i]));
    }
    JsonValue object = JsonValue::Object();
    object.Set("keys", std::move(keys)).Set("labels", std::move(labels));
    return object;
  }

 private:
  std::unordered_map<std::string, size_t> places_;
  std::vector<std::string> keys_;
  std::vector<std::string> labels_;
};

// [key's place, value] per field shown, [key's place, value, raw] where the value before it was
// put into words differs.
JsonValue FieldsJson(const DetailFields& fields, FieldKeys& keys) {
  JsonValue array = JsonValue::Array();
  for (const DetailField& field : fields) {
    if (field.key.empty()) continue;
    JsonValue row = JsonValue::Array();
    row.Append(JsonValue::Integer(static_cast<long long>(keys.Place(field)))).Append(Text(field.value));
    if (field.raw != field.value) row.Append(Text(field.raw));
    array.Append(std::move(row));
  }
  return array;
}

JsonValue Names(const std::vector<const std::string*>& names) {
  JsonValue array = JsonValue::Array();
  for (const std::string* name : names) array.Append(Text(*name));
  return array;
}

JsonValue CharactersJson(const SitePaths& paths, FieldKeys& keys) {
  JsonValue array = JsonValue::Array();
  for (size_t i = 0; i < g_players.size(); ++i) {
    const PlayerStruct& character = g_players[i];
    const CharacterDetail detail = DescribeCharacter(character);
    JsonValue places = JsonValue::Array();
    for (const PlaceRow& place : CharacterPlaces(character)) {
      JsonValue row = JsonValue::Array();
      row.Append(JsonValue::Integer(place.map)).Append(Text(place.name));
      places.Append(std::move(row));
    }
    const std::optional<int32_t> dropId = CharacterDropId(character);
    JsonValue object = JsonValue::Object();
    object.Set("name", Text(character.name)).Set("page", JsonValue::String(paths.Character(i)));
    object.Set("line", JsonValue::Integer(character.line));
    object.Set("drop_id", dropId ? JsonValue::Integer(*dropId) : JsonValue::Null());
    object.Set("fields", FieldsJson(detail.fields, keys)).Set("places", std::move(places));
    array.Append(std::move(object));
  }
  return array;
}

JsonValue ItemsJson(const SitePaths& paths, FieldKeys& keys) {
  JsonValue array = JsonValue::Array();
  const std::vector<std::string>& kinds = ItemListKinds();
  for (size_t i = 0; i < g_items.size(); ++i) {
    const ItemStruct& item = g_items[i];
    const ItemSources sources = FindItemSources(item.name);
    JsonValue object = JsonValue::Object();
    object.Set("name", Text(item.name)).Set("page", JsonValue::String(paths.Item(i)));
    object.Set("file", JsonValue::String(ItemFileOf(i))).Set("line", JsonValue::Integer(item.line));
    object.Set("list", JsonValue::String(kinds[ItemListKind(i)]));
    object.Set("fields", FieldsJson(ItemDetailFields(item), keys));
    object.Set("dropped_by", Names(sources.characters)).Set("in_bags", Names(sources.luckyBags));
    array.Append(std::move(object));
  }
  return array;
}

JsonValue BagsJson(const SitePaths& paths) {
  JsonValue array = JsonValue::Array();
  for (size_t i = 0; i < g_luckyBags.size(); ++i) {
    JsonValue object = JsonValue::Object();
    object.Set("name", Text(g_luckyBags[i].name)).Set("page", JsonValue::String(paths.Bag(i)));
    object.Set("drop_id", JsonValue::Integer(g_luckyBags[i].dropId));
    array.Append(std::move(object));
  }
  return array;
}

JsonValue OwnersJson(const std::map<int32_t, std::set<std::string>>& owners, int32_t id) {
  JsonValue array = JsonValue::Array();
  if (auto found = owners.find(id); found != owners.end()) {
    for (const std::string& name : found->second) array.Append(Text(name));
  }
  return array;
}

JsonValue DropTablesJson(const SitePaths& paths) {
  JsonValue array = JsonValue::Array();
  for (const auto& [id, table] : g_dropTables) {
    JsonValue entries = JsonValue::Array();
    for (const DropEntry& entry : table.entries) {
      JsonValue row = JsonValue::Array();
      row.Append(Text(entry.name)).Append(JsonValue::Integer(entry.probability));
      const std::optional<size_t> item = paths.ItemPositionAsDropped(entry.name);
      row.Append(item ? JsonValue::Integer(static_cast<long long>(*item)) : JsonValue::Null());
      entries.Append(std::move(row));
    }
    JsonValue object = JsonValue::Object();
    object.Set("id", JsonValue::Integer(id)).Set("page", JsonValue::String(SitePaths::DropTable(id)));
    object.Set("line", JsonValue::Integer(table.line)).Set("entries", std::move(entries));
    object.Set("characters", OwnersJson(g_dropOwners, id)).Set("bags", OwnersJson(g_luckyBagsByDrop, id));
    array.Append(std::move(object));
  }
  return array;
}

// Every searchable record: characters, items, lucky bags, in list order.
template <typename Visit>
void ForEachSearchEntry(const SitePaths& paths, Visit&& visit) {
  for (size_t i = 0; i < g_players.size(); ++i) visit(g_players[i].name, 0, paths.Character(i));
  for (size_t i = 0; i < g_items.size(); ++i) visit(g_items[i].name, 1, paths.Item(i));
  for (size_t i = 0; i < g_luckyBags.size(); ++i) visit(g_luckyBags[i].name, 2, paths.Bag(i));
}

constexpr const char* kKinds[] = {"角色", "物品", "福袋"};
constexpr const char* kFolders[] = {"character/", "item/", "bag/"};

JsonValue KindsJson(const char* const (&texts)[3]) {
  JsonValue array = JsonValue::Array();
  for (const char* text : texts) array.Append(JsonValue::String(text));
  return array;
}

std::string PackedCharacter(uint16_t unit) {
  std::string gbk;
  gbk += static_cast<char>(unit >> 8);
  gbk += static_cast<char>(unit & 0xFF);
  return GbkToUtf8(gbk);
}

}  // namespace

std::string SiteDataJson(const SitePaths& paths, const std::string& titleUtf8, const std::string& searchJson) {
  FieldKeys characterKeys;
  FieldKeys itemKeys;
  JsonValue characters = CharactersJson(paths, characterKeys);
  JsonValue items = ItemsJson(paths, itemKeys);
  JsonValue fields = JsonValue::Object();
  fields.Set("character", characterKeys.Json()).Set("item", itemKeys.Json());
  std::string text;
  text.reserve(size_t{1} << 22);
  text += "{\"title\":" + JsonQuote(titleUtf8) + ",\"fields\":";
  fields.WriteCompact(text);
  text += ",\"characters\":";
  characters.WriteCompact(text);
  text += ",\"items\":";
  items.WriteCompact(text);
  text += ",\"bags\":";
  BagsJson(paths).WriteCompact(text);
  text += ",\"drop_tables\":";
  DropTablesJson(paths).WriteCompact(text);
  text += ",\"search\":" + searchJson + "}\n";
  return text;
}

std::string SiteSearchScript(const std::string& searchJson) { return "window.TAVREL_SEARCH = " + searchJson + ";\n"; }

std::string SiteSearchJson(const SitePaths& paths) {
  JsonValue entries = JsonValue::Array();
  std::set<uint16_t> characters;  // the GBK characters the names hold
  ForEachSearchEntry(paths, [&](const std::string& name, int kind, const std::string& page) {
    for (size_t i = 0; i < name.size(); ++i) {
      const auto lead = static_cast<unsigned char>(name[i]);
      if (IsLeadByte(lead) && i + 1 < name.size()) {
        characters.insert(static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(name[i + 1])));
        ++i;
      }
    }
    const std::string utf8 = GbkToUtf8(name);
    JsonValue entry = JsonValue::Array();
    entry.Append(JsonValue::String(utf8)).Append(JsonValue::Integer(kind));
    const std::string file = page.substr(std::string_view(kFolders[kind]).size());
    if (file != utf8 + ".html") entry.Append(JsonValue::String(file));
    entries.Append(std::move(entry));
  });
  JsonValue readings = JsonValue::Object();
  for (uint16_t unit : characters) {
    std::string joined;
    for (std::string_view reading : GbkReadings(static_cast<unsigned char>(unit >> 8), unit & 0xFF)) {
      if (!joined.empty()) joined += ' ';
      joined += reading;
    }
    if (!joined.empty()) readings.Set(PackedCharacter(unit), JsonValue::String(joined));
  }
  JsonValue simplify = JsonValue::Object();
  for (size_t i = 0; i < kTraditionalPairCount; ++i) {
    const TraditionalPair& pair = kTraditionalPairs[i];
    if (characters.count(pair.simplified) != 0) {
      simplify.Set(PackedCharacter(pair.traditional), JsonValue::String(PackedCharacter(pair.simplified)));
    }
  }
  JsonValue folders = KindsJson(kFolders);
  JsonValue index = JsonValue::Object();
  index.Set("kinds", KindsJson(kKinds)).Set("folders", std::move(folders)).Set("entries", std::move(entries));
  index.Set("readings", std::move(readings)).Set("simplify", std::move(simplify));
  std::string json;
  index.WriteCompact(json);
  return json;
}

}  // namespace tavrel
