// "比较版本...": an older version of the game data, chosen as "打开文件夹..." chooses a folder,
// compared with the data loaded. The older version is loaded aside: the main window's store and
// lists stay as they are. A change leads to its record in the main window: the loaded one, or the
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
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/wait_cursor.h"
#include "store/store.h"
#include "views/character_detail.h"
#include "views/drop_table_detail.h"
#include "views/item_detail.h"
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

// Runs `work` with `data` in the store in place of what it holds, then puts both back.
template <typename Work>
void WithStoreOf(StoreData& data, Work work) {
  StoreData kept = TakeStore();
  PutStore(std::move(data));
  work();
  data = TakeStore();
  PutStore(std::move(kept));
}

// Loads the game folder `folder` aside: what the store held is back in it afterwards. What the
// load reports is shown as `owner` shows it; nothing when its character file could not be read.
std::optional<StoreData> LoadAside(CTavrelDlg& owner, const fs::path& folder) {
  std::error_code error;
  const fs::path current = fs::current_path(error);
  fs::current_path(folder, error);
  if (error) {
    ShowMessageBox(FillPlaceholder(GbkText(kCannotEnterFolderMessage), FolderTextGbk(folder)));
    return std::nullopt;
  }
  StoreData loaded = TakeStore();
  LoadReport report;
  {
    CWaitCursor wait;
    report = LoadGameData();
  }
  StoreData aside = TakeStore();
  PutStore(std::move(loaded));
  fs::current_path(current, error);
  owner.ShowWhatHappened(report);
  if (report.busy || !report.charactersRead) return std::nullopt;
  return aside;
}

// The dialog's caption: the two folders and how many changes there are.
std::string Caption(const fs::path& oldFolder, const std::vector<ChangelogGroup>& groups) {
  size_t changes = 0;
  for (const ChangelogGroup& group : groups) changes += group.lines.size();
  std::error_code error;
  std::string caption = GbkText("旧版本：") + FolderTextGbk(oldFolder) + GbkText("　→　已载入：") +
                        FolderTextGbk(fs::current_path(error)) + '\n';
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
  std::error_code error;
  CFolderPickerDialog picker(game_folder::ToUtf8(fs::current_path(error)));
  picker.SetTitle(GbkText(kOldVersionPickerTitle));
  if (picker.DoModal() != IDOK) return;
  const fs::path chosen = game_folder::FromUtf8(picker.GetFolderPath());
  const std::optional<fs::path> folder = game_folder::GameFolderFor(chosen);
  if (!folder) {
    ShowMessageBox(FillPlaceholder(GbkText(kNoGameDataMessage), FolderTextGbk(chosen)));
    return;
  }
  if (fs::equivalent(*folder, fs::current_path(error), error)) {
    ShowMessageBox(FillPlaceholder(GbkText(kSameFolderMessage), FolderTextGbk(*folder)));
    return;
  }
  std::optional<StoreData> old = LoadAside(*this, *folder);
  if (!old) return;
  StoreData loaded = TakeStore();
  const VersionDiff diff = CompareVersions(*old, loaded);
  PutStore(std::move(loaded));
  std::vector<ChangelogGroup> groups = ChangelogGroups(diff);
  std::string caption = Caption(*folder, groups);
  // A tool window, one at most: a new comparison takes the place of the one open.
  m_versionDiffDlg = std::make_unique<CVersionDiffDlg>(
      std::move(caption), std::move(groups), std::move(*old),
      [this](const ChangelogLine& line, StoreData& oldVersion) { ShowChange(line, oldVersion); }, this);
  m_versionDiffDlg->Create();
}

void CTavrelDlg::ShowChange(const ChangelogLine& line, StoreData& oldVersion) {
  if (!line.oldVersion) {
    switch (line.subject) {
      case ChangeSubject::Character:
        if (line.position) return ShowCharacterAt(static_cast<int>(*line.position));
        if (FindFirstCharacter(line.name) != nullptr) return ShowCharacterNamed(line.name);
        break;
      case ChangeSubject::Item:
        if (FindItem(line.name) != nullptr) return ShowItemAndSources(line.name);
        break;
      case ChangeSubject::LuckyBag:
        if (const DropTable* table = LuckyBagDropTable(line.name)) {
          if (FindItem(line.name) != nullptr) ShowItemAndSources(line.name);
          m_dropIdList.SetCurSel(DropTablePosition(*table));
          return ShowDropTable(*table);
        }
        break;
    }
  }
  // Only the older version has it (or its source): its record, its drop table from that version.
  WithStoreOf(oldVersion, [&] {
    DetailRows rows;
    const DropTable* table = nullptr;
    std::string status;
    if (line.subject == ChangeSubject::Character) {
      const PlayerStruct* character =
          line.oldVersion && line.position ? &g_players[*line.position] : FindFirstCharacter(line.name);
      if (character == nullptr) return;
      CharacterDetail detail = DescribeCharacter(*character);
      rows = std::move(detail.rows);
      table = detail.dropTable;
      status = std::move(detail.status);
    } else {
      const ItemStruct* item = line.oldVersion && line.position ? &g_items[*line.position] : FindItem(line.name);
      if (item != nullptr) rows = ItemDetailRows(*item);
      if (line.subject == ChangeSubject::LuckyBag) table = LuckyBagDropTable(line.name);
      if (item == nullptr && table == nullptr) return;
      status = line.name;
    }
    ShowRows(m_basicInfo, rows);
    m_basicInfoItem.clear();
    if (table != nullptr) {
      ShowRows(m_dropInfo, DropTableRows(*table));
    } else {
      m_dropInfo.DeleteAllItems();
    }
    SetDlgItemText(IDC_STATUS_GROUP, GbkText(kOldVersionMark) + status);
  });
}

}  // namespace tavrel
