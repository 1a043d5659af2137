// The "分析文件" command: empties the window's lists and the store, reads every game file and
// fills the character list (1005) and the drop table id list (1000).
#include <string>

#include "app/tavrel_dlg.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "store/store.h"

using tavrel::GbkText;

namespace {

constexpr const char* kBusyMessage = "正在解析文件中！！！";
constexpr const char* kNoCharacterFileMessage = "解析文件失败！没有找到Players.txt文件";
constexpr const char* kNoDropTableFileMessage = "解析文件失败！没有找到DropItem.txt";

// Holds a busy flag set for as long as it lives, and clears it however the reader ends.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void CTavrelDlg::LoadAll() {
  if (g_loadingAll) {
    ShowMessageBox(GbkText(kBusyMessage));
    return;
  }
  ClearStore();
  bool charactersFound = false;
  {
    BusyScope busy(g_loadingAll);
    charactersFound = ReadCharacterFile();
  }
  if (!charactersFound) {
    ShowMessageBox(GbkText(kNoCharacterFileMessage));
    return;
  }
  m_characterList.Reserve(g_players.size());
  for (const PlayerStruct& character : g_players) m_characterList.AddString(character.name);
  LoadDropTables();
  ReadLuckyBags();
  ReadItems();
}

void CTavrelDlg::LoadDropTables() {
  if (g_loadingDrops) {
    ShowMessageBox(GbkText(kBusyMessage));
    return;
  }
  m_dropInfo.DeleteAllItems();
  m_dropIdList.ResetContent();
  g_dropTables.clear();
  bool dropTablesFound = false;
  {
    BusyScope busy(g_loadingDrops);
    dropTablesFound = ReadDropTableFile();
  }
  if (!dropTablesFound) {
    ShowMessageBox(GbkText(kNoDropTableFileMessage));
    return;
  }
  m_dropIdList.Reserve(g_dropTables.size());
  for (const auto& [id, table] : g_dropTables) m_dropIdList.AddString(std::to_string(id));
}

void CTavrelDlg::ClearStore() {
  m_dropInfo.DeleteAllItems();
  m_basicInfo.DeleteAllItems();
  m_characterList.ResetContent();
  m_dropIdList.ResetContent();
  m_dropCharacterList.ResetContent();
  m_itemList.ResetContent();
  m_luckyBagList.ResetContent();
  ClearAllContainers();
}
