#include "views/export_tables.h"

#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/text_codec.h"
#include "store/store.h"
#include "store/text_helpers.h"
#include "views/character_catalogue.h"
#include "views/item_catalogue.h"
#include "views/source_trace.h"
#include "views/store_lookup.h"
#include "views/stored_text.h"

namespace tavrel {

namespace {

// The columns of the records' field keys, found as the records are added: a key gets its column
// where it is first used, and every row is as long as the columns in the end.
class FieldColumns {
 public:
  using Label = std::string (*)(std::string_view key);
  explicit FieldColumns(ExportTable& table, Label label) : table_(table), label_(label) {}

  // Puts `value` under `key` in `row`; a key the record already used gets a line of its own.
  void Put(ExportRow& row, std::string_view key, std::string value) {
    auto [found, added] = columns_.try_emplace(std::string(key), table_.columns.size());
    if (added) table_.columns.push_back({ToSimplifiedGbk(key), label_(key)});
    if (row.size() <= found->second) row.resize(found->second + 1);
    ExportCell& cell = row[found->second];
    if (auto* text = std::get_if<std::string>(&cell)) {
      *text += '\n';
      *text += value;
    } else {
      cell = std::move(value);
    }
  }

  // Every row as long as the columns.
  void Finish() {
    for (ExportRow& row : table_.rows) row.resize(table_.columns.size());
  }

 private:
  ExportTable& table_;
  Label label_;
  std::unordered_map<std::string, size_t> columns_;
};

ExportColumn Own(const char* key, std::string_view labelUtf8) { return {key, GbkText(labelUtf8)}; }

ExportCell NumberOrNothing(std::optional<int32_t> number) {
  if (!number) return std::monostate{};
  return static_cast<int64_t>(*number);
}

ExportCell ItemType(const ItemStruct& item) {
  const std::optional<std::string_view> type = FindFirstField(item, "type");
  if (!type) return std::monostate{};
  return FormatItemValue("type", *type);
}

void AddSourceRows(ExportTable& table, const std::string& item, const SourceNodes& sources) {
  for (const SourceCharacter& character : sources.droppedBy) {
    for (int32_t probability : character.probabilities) {
      table.rows.push_back(
          {item, std::string("character"), character.character, int64_t{character.dropId}, int64_t{probability}});
    }
  }
  for (const SourceBag& bag : sources.inBags) {
    for (int32_t probability : bag.probabilities) {
      table.rows.push_back({item, std::string("bag"), bag.bag, int64_t{bag.dropId}, int64_t{probability}});
    }
  }
}

}  // namespace

ExportTable CharacterExportTable(const StoreData& store) {
  ExportTable table{"characters", {Own("name", "名字"), Own("line", "行号"), Own("drop_id", "掉落表")}, 3, {}};
  FieldColumns fields(table, CharacterFieldLabel);
  for (const PlayerStruct& character : store.players) {
    ExportRow& row = table.rows.emplace_back();
    row = {character.name, int64_t{character.line}, NumberOrNothing(CharacterDropId(character))};
    // Values stored as read are converted first, then put into words, as the detail shows them.
    for (const auto& [key, value] : character.fields) {
      fields.Put(row, key, ReadableCharacterValue(key, value, store.officeNames));
    }
  }
  fields.Finish();
  return table;
}

ExportTable ItemExportTable(const StoreData& store) {
  ExportTable table{"items",
                    {Own("name", "名字"), Own("file", "文件"), Own("line", "行号"), Own("type_name", "类型名称"),
                     Own("drop_id", "掉落表")},
                    5,
                    {}};
  FieldColumns fields(table, ItemFieldLabel);
  for (size_t index = 0; index < store.items.size(); ++index) {
    const ItemStruct& item = store.items[index];
    const char* file = index < store.facts.itemsOfFirstFile ? "data/item.txt" : "data/item2.txt";
    ExportRow& row = table.rows.emplace_back();
    row = {item.name, std::string(file), int64_t{item.line}, ItemType(item),
           NumberOrNothing(item.dropId > 0 ? std::optional<int32_t>(item.dropId) : std::nullopt)};
    // The store's items hold every value converted already.
    for (const auto& [key, value] : item.fields) fields.Put(row, key, FormatItemValue(key, value));
  }
  fields.Finish();
  return table;
}

ExportTable DropExportTable(const StoreData& store) {
  ExportTable table{"drops", {Own("drop_id", "掉落表"), Own("item", "物品"), Own("probability", "概率")}, 3, {}};
  for (const auto& [id, dropTable] : store.dropTables) {
    for (const DropEntry& entry : dropTable.entries) {
      table.rows.push_back({int64_t{id}, entry.name, int64_t{entry.probability}});
    }
  }
  return table;
}

ExportTable SourceExportTable(const StoreData& store) {
  ExportTable table{"sources",
                    {Own("item", "物品"), Own("kind", "来源类型"), Own("source", "来源"), Own("drop_id", "掉落表"),
                     Own("probability", "概率")},
                    5,
                    {}};
  // Items of one name (ASCII case aside) share their drop tables: listed once, under the first.
  std::set<std::string> done;
  for (const ItemStruct& item : store.items) {
    if (!done.insert(LowerAsciiGbk(item.name)).second) continue;
    AddSourceRows(table, item.name, TraceDirectSources(store, item.name));
  }
  return table;
}

const std::vector<ExportTableMaker>& ExportTableMakers() {
  static const std::vector<ExportTableMaker> makers = {&CharacterExportTable, &ItemExportTable, &DropExportTable,
                                                       &SourceExportTable};
  return makers;
}

std::vector<ExportTable> ExportTables(const StoreData& store) {
  std::vector<ExportTable> tables;
  for (ExportTableMaker make : ExportTableMakers()) tables.push_back(make(store));
  return tables;
}

void AddChanceColumns(std::vector<ExportTable>& tables, const StoreData& store, const DropRule& rule) {
  std::unordered_map<int32_t, std::vector<double>> chances;  // per drop id, its entries'
  auto chancesOf = [&](int32_t id) -> const std::vector<double>& {
    auto [found, added] = chances.try_emplace(id);
    if (added) {
      if (const DropTable* table = FindDropTable(store, id)) found->second = EntryChances(rule, *table);
    }
    return found->second;
  };
  const ExportColumn column{"chance", GbkText("几率")};
  for (ExportTable& table : tables) {
    if (table.name == "drops") {
      // The rows are the tables' entries in order: the entry's place counts up within its table.
      size_t place = 0;
      for (size_t i = 0; i < table.rows.size(); ++i) {
        ExportRow& row = table.rows[i];
        const int32_t id = static_cast<int32_t>(std::get<int64_t>(row[0]));
        if (i > 0 && std::get<int64_t>(table.rows[i - 1][0]) != id) place = 0;
        const std::vector<double>& of = chancesOf(id);
        row.push_back(place < of.size() ? ExportCell(of[place]) : ExportCell(std::monostate{}));
        ++place;
      }
    } else if (table.name == "sources") {
      // One row per entry naming the item, in table order, for each source in turn: the k-th row
      // of a source is the k-th entry of its table that names the item.
      size_t k = 0;
      for (size_t i = 0; i < table.rows.size(); ++i) {
        ExportRow& row = table.rows[i];
        const bool sameSource = i > 0 && table.rows[i - 1][0] == row[0] && table.rows[i - 1][1] == row[1] &&
                                table.rows[i - 1][2] == row[2] && table.rows[i - 1][3] == row[3];
        k = sameSource ? k + 1 : 0;
        const int32_t id = static_cast<int32_t>(std::get<int64_t>(row[3]));
        const std::string key = LowerAsciiGbk(std::get<std::string>(row[0]));
        ExportCell cell = std::monostate{};
        if (const DropTable* dropTable = FindDropTable(store, id)) {
          const std::vector<double>& of = chancesOf(id);
          size_t seen = 0;
          for (size_t e = 0; e < dropTable->entries.size(); ++e) {
            if (dropTable->entries[e].name != key) continue;
            if (seen++ == k) {
              cell = of[e];
              break;
            }
          }
        }
        row.push_back(std::move(cell));
      }
    } else {
      continue;
    }
    table.columns.push_back(column);
    ++table.ownColumns;
  }
}

}  // namespace tavrel
