#include "cli/cli_sections.h"

#include "app/tavrel_dlg.h"
#include "platform/text_codec.h"

namespace {

enum class Shape { List, Table, Line };

// One of `list` and `table` names the control; the status line is the caption of group box 1003.
struct SectionInfo {
  Section section;
  Shape shape;
  CListBox CTavrelDlg::*list;
  CListCtrl CTavrelDlg::*table;
  const char* labelUtf8;  // the label beside the control in the window; null: none
  const char* jsonKey;
};

// List 1000 sits beside the drop list view's label, so it shares it.
const SectionInfo kSections[] = {
    {Section::CharacterList, Shape::List, &CTavrelDlg::m_characterList, nullptr, "角色列表：", "character_list"},
    {Section::DropIdList, Shape::List, &CTavrelDlg::m_dropIdList, nullptr, "掉落信息：", "drop_id_list"},
    {Section::BasicInfo, Shape::Table, nullptr, &CTavrelDlg::m_basicInfo, "基本信息：", "basic_info"},
    {Section::DropInfo, Shape::Table, nullptr, &CTavrelDlg::m_dropInfo, "掉落信息：", "drop_info"},
    {Section::Status, Shape::Line, nullptr, nullptr, nullptr, "status"},
    {Section::ItemList, Shape::List, &CTavrelDlg::m_itemList, nullptr, "物品名称：", "item_list"},
    {Section::DropCharacters, Shape::List, &CTavrelDlg::m_dropCharacterList, nullptr, "掉落角色：",
     "drop_characters"},
    {Section::DropBags, Shape::List, &CTavrelDlg::m_luckyBagList, nullptr, "掉落福袋：", "drop_bags"},
};

const SectionInfo& Info(Section section) {
  for (const SectionInfo& info : kSections) {
    if (info.section == section) return info;
  }
  return kSections[0];  // unreachable: every section has a row
}

std::vector<std::vector<std::string>> ListRows(const CListBox& list) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(list.Entries().size());
  for (const std::string& entry : list.Entries()) rows.push_back({tavrel::GbkToUtf8(entry)});
  return rows;
}

std::vector<std::vector<std::string>> TableRows(const CListCtrl& view) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(view.Rows().size());
  for (const std::vector<std::string>& row : view.Rows()) {
    std::vector<std::string> cells;
    for (size_t column = 0; column < view.Columns().size(); ++column) {
      cells.push_back(tavrel::GbkToUtf8(column < row.size() ? row[column] : std::string()));
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace

SectionContent ReadSection(CTavrelDlg& dialog, Section section) {
  const SectionInfo& info = Info(section);
  SectionContent content{section, {}};
  switch (info.shape) {
    case Shape::List:
      content.rows = ListRows(dialog.*info.list);
      break;
    case Shape::Table:
      content.rows = TableRows(dialog.*info.table);
      break;
    case Shape::Line:
      content.rows.push_back({tavrel::GbkToUtf8(dialog.GetDlgItemText(IDC_STATUS_GROUP))});
      break;
  }
  return content;
}

void WriteSectionText(std::ostream& out, const SectionContent& content) {
  const SectionInfo& info = Info(content.section);
  if (info.labelUtf8 != nullptr) out << info.labelUtf8 << '\n';
  for (const std::vector<std::string>& row : content.rows) {
    for (size_t cell = 0; cell < row.size(); ++cell) out << (cell > 0 ? "\t" : "") << row[cell];
    out << '\n';
  }
}

const char* SectionJsonKey(Section section) { return Info(section).jsonKey; }

JsonValue SectionJson(const SectionContent& content) {
  JsonValue array = JsonValue::Array();
  switch (Info(content.section).shape) {
    case Shape::List:
      for (const std::vector<std::string>& row : content.rows) array.Append(JsonValue::String(row[0]));
      return array;
    case Shape::Table:
      for (const std::vector<std::string>& row : content.rows) array.Append(JsonValue::StringArray(row));
      return array;
    case Shape::Line:
      break;
  }
  return JsonValue::String(content.rows.empty() || content.rows[0].empty() ? "" : content.rows[0][0]);
}
