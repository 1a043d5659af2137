// "比较版本...": an older version of the game data, chosen as "打开文件夹..." chooses a folder,
// compared with the data loaded. The older version is loaded into a store of its own: the main
// window's store and lists stay as they are. A change leads to its record in the main window: the loaded one, or the
// older version's (marked as such) for what only that version has.
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/control_filling.h"
#include "app/game_folder.h"
#include "app/messages.h"
#include "app/tavrel_dlg.h"
#include "app/version_diff_dlg.h"
#include "loading/load.h"
#include "platform/folder_picker.h"
#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/wait_cursor.h"
#include "store/store.h"
#include "views/lookups.h"
#include "views/store_lookup.h"
#include "views/text_replace.h"
#include "views/version_diff.h"

namespace tavrel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOldVersionPickerTitle = "选择要比较的旧版本游戏文件夹（其中有 data 子文件夹）";
constexpr const char* kNothingLoadedMessage = "请先分析文件：比较的是已载入的数据和所选的旧版本。";
constexpr const char* kSameFolderMessage = "所选文件夹 %s 就是已载入的数据所在的文件夹，请选择另一个版本。";
constexpr const char* kOldVersionMark = "旧版本：";

std::string FolderTextGbk(const fs::path& folder) { return Utf8ToGbk(game_folder::ToUtf8(folder)); }

bool NothingLoaded() { return g_players.empty() && g_items.empty() && g_dropTables.empty(); }

// Loads the game folder `folder` into a store of its own. The load's messages are shown, its
// duplicate lines written where `owner` writes them; nothing when its character file could not be
// read.
std::optional<StoreData> LoadOldVersion(CTavrelDlg& owner, const fs::path& folder) {
  StoreData old;
  LoadReport report;
  {
    CWaitCursor wait;
    report = LoadGameData(folder, old);
  }
  owner.WriteDuplicateLines(report);
  for (const std::string& message : report.messages) ShowMessageBox(message);
  if (report.busy || !report.charactersRead) return std::nullopt;
  return old;
}

// The dialog's caption: the two folders and how many changes there are.
std::string Caption(const fs::path& oldFolder, const fs::path& loadedFolder,
                    const std::vector<ChangelogGroup>& groups) {
  size_t changes = 0;
  for (const ChangelogGroup& group : groups) changes += group.lines.size();
  std::string caption =
      GbkText("旧版本：") + FolderTextGbk(oldFolder) + GbkText("　→　已载入：") + FolderTextGbk(loadedFolder) + '\n';
  caption +=
      changes == 0 ? GbkText("两个版本没有差别。") : GbkText("共 ") + std::to_string(changes) + GbkText(" 处变化");
  return caption;
}

}  // namespace

void CTavrelDlg::OnVersionDiff() {
  if (NothingLoaded()) {
    ShowMessageBox(GbkText(kNothingLoadedMessage));
    return;
  }
  CFolderPickerDialog picker(game_folder::ToUtf8(GameFolder()));
  picker.SetTitle(GbkText(kOldVersionPickerTitle));
  if (picker.DoModal() != IDOK) return;
  const fs::path chosen = game_folder::FromUtf8(picker.GetFolderPath());
  const std::optional<fs::path> folder = game_folder::GameFolderFor(chosen);
  if (!folder) {
    ShowMessageBox(FillPlaceholder(GbkText(kNoGameDataMessage), FolderTextGbk(chosen)));
    return;
  }
  std::error_code error;
  if (fs::equivalent(*folder, GameFolder(), error)) {
    ShowMessageBox(FillPlaceholder(GbkText(kSameFolderMessage), FolderTextGbk(*folder)));
    return;
  }
  // A comparison open before lets its older data go first, and what it held goes back to the
  // system: each comparison needs what one needs, however many came before.
  m_versionDiffDlg.reset();
  ReturnFreedMemory();
  std::optional<StoreData> old = LoadOldVersion(*this, *folder);
  if (!old) return;
  const VersionDiff diff = CompareVersions(*old, CurrentStore());
  std::vector<ChangelogGroup> groups = ChangelogGroups(diff);
  std::string caption = Caption(*folder, GameFolder(), groups);
  // A tool window, one at most: a new comparison takes the place of the one open.
  m_versionDiffDlg = std::make_unique<CVersionDiffDlg>(
      std::move(caption), std::move(groups), std::move(*old), *folder,
      [this](const ChangelogLine& line, const StoreData& oldVersion) { ShowChange(line, oldVersion); }, this);
  m_versionDiffDlg->Create();
}

// After a load the open comparison compares the older version with the data now loaded: its
// lines never name records of a store that is gone.
void CTavrelDlg::RefreshVersionDiff() {
  if (!m_versionDiffDlg || !m_versionDiffDlg->IsModelessOpen()) return;
  std::vector<ChangelogGroup> groups = ChangelogGroups(CompareVersions(m_versionDiffDlg->OldVersion(), CurrentStore()));
  std::string caption = Caption(m_versionDiffDlg->OldFolder(), GameFolder(), groups);
  m_versionDiffDlg->ShowChanges(std::move(caption), std::move(groups));
}

void CTavrelDlg::ShowChange(const ChangelogLine& line, const StoreData& oldVersion) {
  if (!line.oldVersion) {
    switch (line.subject) {
      case ChangeSubject::Character:
        if (line.position) return ShowCharacterAt(static_cast<int>(*line.position));
        if (FindFirstCharacter(CurrentStore(), line.name) != nullptr) return ShowCharacterNamed(line.name);
        break;
      case ChangeSubject::Item:
        if (FindItem(CurrentStore(), line.name) != nullptr) return ShowItemAndSources(line.name);
        break;
      case ChangeSubject::LuckyBag:
        if (const LuckyBagLookup bag = LookUpLuckyBag(CurrentStore(), line.name); bag.dropTable.table != nullptr) {
          if (FindItem(CurrentStore(), line.name) != nullptr) ShowItemAndSources(line.name);
          m_dropIdList.SetCurSel(bag.dropTable.position);
          return ShowDropTable(bag.dropTable);
        }
        break;
    }
  }
  // Only the older version has it (or its source): its record, its drop table from that version
  // (the id list, which holds the loaded version's ids, stays as it is).
  const std::optional<size_t> position = line.oldVersion ? line.position : std::nullopt;
  DetailRows rows;
  DropTableLookup table;
  std::string status;
  if (line.subject == ChangeSubject::Character) {
    CharacterLookup character = LookUpCharacter(oldVersion, line.name, position, CharacterList::Characters);
    if (character.character == nullptr) return;
    rows = std::move(character.rows);
    table = std::move(character.dropTable);
    status = std::move(character.status);
  } else {
    ItemLookup item = LookUpItem(oldVersion, line.name, position);
    rows = std::move(item.rows);
    if (line.subject == ChangeSubject::LuckyBag) table = LookUpLuckyBag(oldVersion, line.name).dropTable;
    if (item.item == nullptr && table.table == nullptr) return;
    status = line.name;
  }
  ShowRows(m_basicInfo, rows);
  m_basicInfoItem.clear();
  ShowDropTable(table);  // no table: no rows
  SetDlgItemText(IDC_STATUS_GROUP, GbkText(kOldVersionMark) + status);
}

}  // namespace tavrel
