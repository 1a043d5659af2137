#pragma once
// What tavrel-cli prints: the content of one control of the main window, a "section", as text
// (headed by the control's label in the window) or as one member of the JSON answer.
#include <ostream>
#include <string>
#include <vector>

#include "publish/json_writer.h"
#include "views/detail_rows.h"
#include "views/name_lists.h"

namespace tavrel {

struct LoadReport;
struct StoreData;

enum class Section {
  CharacterList,   // IDC_CHARACTER_LIST
  DropIdList,      // IDC_DROP_ID_LIST
  BasicInfo,       // IDC_BASIC_INFO
  DropInfo,        // IDC_DROP_INFO
  Status,          // caption of IDC_STATUS_GROUP
  ItemList,        // IDC_ITEM_LIST
  DropCharacters,  // IDC_DROP_CHARACTER_LIST
  DropBags,        // IDC_LUCKY_BAG_LIST
};

// A control's content in UTF-8: one row per list entry or list-view row (one cell per column);
// the status line is one row of one cell.
// A detail row's key, label, shown value and value before it was put into words (UTF-8).
struct FieldContent {
  std::string key;  // empty: the row shows no field of the record
  std::string label;
  std::string value;
  std::string raw;
};

struct SectionContent {
  Section section;
  std::vector<std::vector<std::string>> rows;
  std::vector<FieldContent> fields;  // IDC_BASIC_INFO only: its rows as fields, parallel to `rows`
};

// What the main window's controls hold, in GBK, as a lookup leaves them: each section's content,
// from the same views the window's handlers show, and the message boxes a lookup showed.
struct LookupView {
  explicit LookupView(const StoreData& loaded) : store(loaded) {}

  const StoreData& store;  // what was loaded
  std::vector<std::string> characterList;
  std::vector<std::string> dropIdList;
  DetailRows basicInfo;
  DetailFields basicInfoFields;  // the rows of basicInfo with their keys and values before words
  DetailRows dropInfo;
  std::string status;
  std::vector<std::string> itemList;
  std::vector<std::string> dropCharacters;
  std::vector<std::string> dropBags;
  std::vector<std::string> messages;
  // The name searches: each name listed, with how it matched.
  std::vector<FoundName> searchMatches;
  // The controls show part of the answer though what was asked for was not found (a name no item
  // has but a drop table names: who drops it): printed with the not-found reason.
  bool shownThoughMissing = false;
};

// The window right after a load that `report` tells of: the character and drop table id lists
// filled where their files were read, nothing else shown yet.
LookupView ViewAfterLoad(const StoreData& store, const LoadReport& report);

SectionContent ReadSection(const LookupView& view, Section section);

// The label line (none for the status line), then one line per row, cells separated by a tab.
void WriteSectionText(std::ostream& out, const SectionContent& content);

// The section's JSON key and value: lists as arrays of strings, list views as arrays of rows,
// the status line as a string.
const char* SectionJsonKey(Section section);
JsonValue SectionJson(const SectionContent& content);

// Sets the section's member of `object`; IDC_BASIC_INFO adds a second member, "basic_info_fields":
// one object per row, {"key", "label", "value", "raw"}, where "key" is there only for a row that
// shows a field and "raw" only where the value before words differs from the value shown.
void SetSectionJson(JsonValue& object, const SectionContent& content);

}  // namespace tavrel
