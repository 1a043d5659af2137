// The "分析文件" command: empties the window's lists and the store, reads every game file and
// fills the character list (1005) and the drop table id list (1000).
#include <optional>
#include <string>

#include "app/control_filling.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "loading/character_file.h"
#include "loading/data_file.h"
#include "loading/drop_table_file.h"
#include "loading/item_files.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/wait_cursor.h"
#include "store/store.h"
#include "views/name_lists.h"
#include "views/text_replace.h"

using tavrel::GbkText;

bool g_loadingAll = false;
bool g_loadingDrops = false;

namespace {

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

// After the load, however it ends: one message per file name that stood for several files whose
// names differ only in capitals, naming the one that was read.
class AmbiguousNameReport {
 public:
  AmbiguousNameReport() { ClearDataFileNotices(); }
  ~AmbiguousNameReport() {
    for (const AmbiguousDataFile& notice : DataFileNotices()) {
      std::string names;
      for (const std::string& name : notice.names) {
        names += (names.empty() ? "" : GbkText(kAmbiguousFileSeparator)) + name;
      }
      ShowMessageBox(FillPlaceholder(GbkText(kAmbiguousFileMessage), notice.path) + names +
                     FillPlaceholder(GbkText(kAmbiguousFileReadMessage), notice.names.front()));
    }
    ClearDataFileNotices();
  }
  AmbiguousNameReport(const AmbiguousNameReport&) = delete;
  AmbiguousNameReport& operator=(const AmbiguousNameReport&) = delete;
};

}  // namespace

void CTavrelDlg::LoadAll() {
  if (g_loadingAll) {
    ShowMessageBox(GbkText(kBusyMessage));
    return;
  }
  AmbiguousNameReport ambiguousNames;
  CWaitCursor wait;  // the busy cursor until the last file is read
  ClearStore();
  // The drop table file and the item files are read ahead meanwhile (loading/read_ahead.h); they are
  // filed after the characters, in this order.
  DropTableFileAhead drops;
  ItemFilesAhead items;
  std::optional<CharacterFileReading> characters;
  bool charactersFound = false;
  {
    BusyScope busy(g_loadingAll);
    characters.emplace();
    charactersFound = characters->FileCharacters();
  }
  if (!charactersFound) {
    ShowMessageBox(GbkText(kNoCharacterFileMessage));
    return;
  }
  ShowNames(m_characterList, CharacterNames());
  LoadDropTables(&drops);
  items.FileIntoStore();
  // Joined by a worker while the lists and the other files were filed: the store is whole once
  // the load ends, as when the character file's reader files them at once.
  characters->FileDropOwners();
}

void CTavrelDlg::LoadDropTables(DropTableFileAhead* ahead) {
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
    dropTablesFound = ahead != nullptr ? ahead->FileIntoStore() : ReadDropTableFile();
  }
  if (!dropTablesFound) {
    ShowMessageBox(GbkText(kNoDropTableFileMessage));
    return;
  }
  ShowNames(m_dropIdList, DropTableIdTexts());
}

void CTavrelDlg::ClearStore() {
  m_dropInfo.DeleteAllItems();
  m_basicInfo.DeleteAllItems();
  m_basicInfoItem.clear();
  m_characterList.ResetContent();
  m_dropIdList.ResetContent();
  m_dropCharacterList.ResetContent();
  m_itemList.ResetContent();
  m_luckyBagList.ResetContent();
  ClearAllContainers();
}
