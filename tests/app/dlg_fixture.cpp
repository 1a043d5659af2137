/*
 * Fills the global store and the headless window's list boxes side by side, so a test can call a
 * handler without reading any data file. Names and values arrive as UTF-8 and are turned into GBK
 * here, which is also how the expected rows and entries are built. The store outlives a single
 * test, so it is cleared before the window is created and again afterwards.
 */
#include "app/dlg_fixture.h"

#include "store/current_store.h"
#include "store/text_helpers.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {

std::vector<std::vector<std::string>> GbkRows(std::initializer_list<RowUtf8> rows) {
  std::vector<std::vector<std::string>> result;
  for (const RowUtf8& row : rows) {
    std::vector<std::string> cells;
    for (std::string_view cell : row) cells.push_back(Gbk(cell));
    result.push_back(std::move(cells));
  }
  return result;
}

std::vector<std::string> GbkEntries(std::initializer_list<std::string_view> texts) {
  std::vector<std::string> result;
  for (std::string_view text : texts) result.push_back(Gbk(text));
  return result;
}

void ViewTest::SetUp() {
  CurrentStore().Clear();
  dlg.CreateHeadless();
}

void ViewTest::TearDown() { CurrentStore().Clear(); }

namespace {

void FillRecord(PlayerStruct& record, std::string_view nameUtf8, int32_t line,
                std::initializer_list<FieldUtf8> fields) {
  record.name = Gbk(nameUtf8);
  record.line = line;
  // Repeated keys stay separate, in the order given. Only the value is converted; the key's bytes
  // are stored as they come.
  for (const auto& [key, value] : fields) record.fields.emplace_back(std::string(key), Gbk(value));
}

}  // namespace

int ViewTest::AddCharacter(std::string_view nameUtf8, int32_t line, std::initializer_list<FieldUtf8> fields) {
  PlayerStruct character;
  FillRecord(character, nameUtf8, line, fields);
  g_players.push_back(character);
  return dlg.m_characterList.AddString(character.name);
}

void ViewTest::AddDropTable(int32_t id, int32_t line,
                            std::initializer_list<std::pair<std::string_view, int32_t>> entries) {
  DropTable table{id, line, {}};
  for (const auto& [name, probability] : entries) {
    // The drop table reader files item names with their ASCII capitals lowered.
    const std::string stored = LowerAsciiGbk(Gbk(name));
    table.entries.push_back(DropEntry{stored, probability});
    g_itemDropIds[stored].insert(id);
  }
  g_dropTables.emplace(id, table);
  // A full rebuild puts a small id added late in its place: 10 and then -2 gives -2 at index 0. It
  // also drops entries a test added by hand, so those go in after the last table.
  dlg.m_dropIdList.ResetContent();
  for (const auto& [tableId, stored] : g_dropTables) dlg.m_dropIdList.AddString(std::to_string(tableId));
}

void ViewTest::AddItem(std::string_view nameUtf8, std::initializer_list<FieldUtf8> fields) {
  ItemStruct item;
  FillRecord(item, nameUtf8, static_cast<int32_t>(g_items.size()) + 1, fields);
  // Runs before the push_back, while size() is still the index the new item will get.
  g_itemsByName.emplace(item.name, g_items.size());
  g_items.push_back(item);
}

void ViewTest::AddLuckyBag(std::string_view nameUtf8, int32_t dropId) {
  ItemStruct bag;
  FillRecord(bag, nameUtf8, static_cast<int32_t>(g_luckyBags.size()) + 1, {});
  bag.dropId = dropId;
  g_luckyBags.push_back(bag);
  g_luckyBagsByDrop[dropId].insert(bag.name);
}

void ViewTest::DoubleClick(CListBox& list, int index, void (CTavrelDlg::*handler)()) {
  // A failed assertion leaves only this helper: the handler is skipped, but the calling test goes
  // on.
  ASSERT_EQ(list.SetCurSel(index), index);
  (dlg.*handler)();
}

}  // namespace tavrel::test
