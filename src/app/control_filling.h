#pragma once
// Filling the main window's controls from what the views return.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "store/records.h"
#include "views/detail_rows.h"
#include "views/drop_rule.h"
#include "views/name_lists.h"

namespace tavrel {

// The text of the selected entry of `list`; false when nothing is selected.
inline bool GetSelectedText(const CListBox& list, std::string& text) {
  return list.GetText(list.GetCurSel(), text) != LB_ERR;
}

// `view` holds exactly `rows`, two columns each.
void ShowRows(CListCtrl& view, const DetailRows& rows);

// Under `rule`, the drop table view (showing `table`'s rows) gains a third column 几率, each entry's
// chance (`0.500%  约 1/200`); without a rule (or a table) it has its two columns only.
void ShowDropChances(CListCtrl& view, const DropTable* table, const std::optional<DropRule>& rule);

// `list` holds exactly `names` (or `texts`), nothing selected.
void ShowNames(CListBox& list, const NameList& names);
void ShowNames(CListBox& list, const std::vector<std::string>& texts);

// The same for names of records of the current store (g_players, g_items): each entry also keeps its record's position,
// so that two records of one name each show their own.
void ShowCharacterNames(CListBox& list, const NameList& names);
void ShowItemNames(CListBox& list, const NameList& names);

// The record position the selected entry keeps; nullopt when none is selected or it keeps none.
std::optional<size_t> SelectedRecord(const CListBox& list);

}  // namespace tavrel
