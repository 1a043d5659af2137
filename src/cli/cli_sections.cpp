/*
 * Turns what a lookup left in the window's controls, GBK text in a LookupView, into UTF-8 rows,
 * and writes those rows as plain text or JSON. The table kSections gives each section its shape,
 * label and JSON key, and both the reading and the JSON writing branch on that shape. ReadSection
 * makes a SectionContent from a view, which WriteSectionText or SetSectionJson then writes. The
 * text is converted while reading, so the writers must be given UTF-8.
 */
#include "cli/cli_sections.h"

#include "loading/load.h"
#include "platform/text_codec.h"
#include "views/lookup_messages.h"
#include "views/name_lists.h"

namespace tavrel {

namespace {

// List rows have one cell and Table rows two, key and value; a Line is a single row of one cell.
enum class Shape { List, Table, Line };

struct SectionInfo {
  Section section;
  Shape shape;
  const char* labelUtf8;  // the label beside the control in the window; null: none
  const char* jsonKey;
};

// IDC_DROP_ID_LIST sits beside the drop list view's label, so it shares it.
const SectionInfo kSections[] = {
    {Section::CharacterList, Shape::List, "角色列表：", "character_list"},
    {Section::DropIdList, Shape::List, "掉落信息：", "drop_id_list"},
    {Section::BasicInfo, Shape::Table, "基本信息：", "basic_info"},
    {Section::DropInfo, Shape::Table, "掉落信息：", "drop_info"},
    {Section::Status, Shape::Line, nullptr, "status"},
    {Section::ItemList, Shape::List, "物品名称：", "item_list"},
    {Section::DropCharacters, Shape::List, "掉落角色：", "drop_characters"},
    {Section::DropBags, Shape::List, "掉落福袋：", "drop_bags"},
};

// Searches by value, so the order of kSections does not matter. The reference points into a static
// table and stays valid.
const SectionInfo& Info(Section section) {
  for (const SectionInfo& info : kSections) {
    if (info.section == section) return info;
  }
  return kSections[0];  // unreachable: every section has a row
}

std::vector<std::vector<std::string>> ListRows(const std::vector<std::string>& list) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(list.size());
  for (const std::string& entry : list) rows.push_back({tavrel::GbkToUtf8(entry)});
  return rows;
}

std::vector<std::vector<std::string>> TableRows(const DetailRows& view) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(view.size());
  for (const auto& [key, value] : view) rows.push_back({tavrel::GbkToUtf8(key), tavrel::GbkToUtf8(value)});
  return rows;
}

// Keeps the order of `fields`, so the result runs parallel to the table rows as long as the view's
// two lists do.
std::vector<FieldContent> FieldRows(const DetailFields& fields) {
  std::vector<FieldContent> rows;
  rows.reserve(fields.size());
  for (const DetailField& field : fields) {
    rows.push_back({tavrel::GbkToUtf8(field.key), tavrel::GbkToUtf8(field.label), tavrel::GbkToUtf8(field.value),
                    tavrel::GbkToUtf8(field.raw)});
  }
  return rows;
}

JsonValue FieldsJson(const std::vector<FieldContent>& fields) {
  JsonValue array = JsonValue::Array();
  for (const FieldContent& field : fields) {
    JsonValue object = JsonValue::Object();
    // A row that shows no field of the record has an empty key, and gets no "key" member instead
    // of an empty one.
    if (!field.key.empty()) object.Set("key", JsonValue::String(field.key));
    object.Set("label", JsonValue::String(field.label));
    object.Set("value", JsonValue::String(field.value));
    // A value shown as 男 whose raw text is "sexMALE" gets a "raw" member; a value shown unchanged
    // does not.
    if (field.raw != field.value) object.Set("raw", JsonValue::String(field.raw));
    array.Append(std::move(object));
  }
  return array;
}

// Null for the table and line sections. ReadSection dereferences the result for Shape::List, so a
// section given that shape in kSections needs a case here too.
const std::vector<std::string>* List(const LookupView& view, Section section) {
  switch (section) {
    case Section::CharacterList: return &view.characterList;
    case Section::DropIdList: return &view.dropIdList;
    case Section::ItemList: return &view.itemList;
    case Section::DropCharacters: return &view.dropCharacters;
    case Section::DropBags: return &view.dropBags;
    default: return nullptr;
  }
}

}  // namespace

LookupView ViewAfterLoad(const StoreData& store, const LoadReport& report) {
  LookupView view(store);
  // A file that was not read leaves its list empty, while the status line is set in either case.
  if (report.charactersRead) view.characterList = NameTexts(CharacterNames(store));
  if (report.dropTablesRead) view.dropIdList = DropTableIdTexts(store);
  view.status = tavrel::GbkText(kIdleStatusText);
  return view;
}

SectionContent ReadSection(const LookupView& view, Section section) {
  SectionContent content{section, {}, {}};
  switch (Info(section).shape) {
    case Shape::List: content.rows = ListRows(*List(view, section)); break;
    case Shape::Table: content.rows = TableRows(section == Section::BasicInfo ? view.basicInfo : view.dropInfo); break;
    case Shape::Line: content.rows.push_back({tavrel::GbkToUtf8(view.status)}); break;
  }
  // The other sections leave `fields` empty.
  if (section == Section::BasicInfo) content.fields = FieldRows(view.basicInfoFields);
  return content;
}

void WriteSectionText(std::ostream& out, const SectionContent& content) {
  const SectionInfo& info = Info(content.section);
  if (info.labelUtf8 != nullptr) out << info.labelUtf8 << '\n';
  for (const std::vector<std::string>& row : content.rows) {
    // The tab goes before each cell but the first, so no line ends in one.
    for (size_t cell = 0; cell < row.size(); ++cell) out << (cell > 0 ? "\t" : "") << row[cell];
    out << '\n';
  }
}

const char* SectionJsonKey(Section section) { return Info(section).jsonKey; }

JsonValue SectionJson(const SectionContent& content) {
  JsonValue array = JsonValue::Array();
  switch (Info(content.section).shape) {
    case Shape::List:
      // Takes the first cell unchecked: list rows must have one, as those from ListRows do.
      for (const std::vector<std::string>& row : content.rows) array.Append(JsonValue::String(row[0]));
      return array;
    case Shape::Table:
      for (const std::vector<std::string>& row : content.rows) array.Append(JsonValue::StringArray(row));
      return array;
    case Shape::Line: break;
  }
  // Content with no row, or with a row of no cells, gives an empty string rather than reading past
  // the end.
  return JsonValue::String(content.rows.empty() || content.rows[0].empty() ? "" : content.rows[0][0]);
}

void SetSectionJson(JsonValue& object, const SectionContent& content) {
  object.Set(SectionJsonKey(content.section), SectionJson(content));
  if (content.section == Section::BasicInfo) object.Set("basic_info_fields", FieldsJson(content.fields));
}

}  // namespace tavrel
