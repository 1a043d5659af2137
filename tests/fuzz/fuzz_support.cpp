#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/tavrel_dlg.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "resources/resource_ids.h"
#include "store/store.h"

namespace tavrel::fuzz {
namespace {

namespace fs = std::filesystem;

// The valid set: every file names what the others define, so each reader's output is used.
struct BaseFile {
  const char* name;
  const char* utf8;
};
constexpr BaseFile kBaseSet[] = {
    {"officer.h", "#define off_將軍\t3\n#define off_軍師\t4\n"},
    {"Players.h", "#define role_關羽\t10\n#define role_張角\t11\n"},
    {"stage.h", "#define city_許昌\t5\n#define city_洛陽\t6\n"},
    {"monstermap.txt", "5 10 11\n6 11\n"},
    {"army.txt", "[army]\nlist = 關羽,張角\nmap = 6\n"},
    {"Players.txt",
     "[character]\ncode = 關羽\nname = role_關羽\noffice = 3\ndrop = 100\nhp = 500\n"
     "[character]\ncode = 張角\nname = role_張角\noffice = 4\ndrop = 101\n"},
    {"DROPITEM.TXT", "drop = 100, 長劍, 50, 福袋, 1\ndrop = 101, 短刀, 3\ndrop = 102, 長劍, 10\n"},
    {"item.txt", "[item]\ncode = 長劍\ntype = itemTypeSword\ncost = 10\n[item]\ncode = 短刀\ntype = itemTypeKnife\n"},
    {"item2.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 102\n"},
};

fs::path g_root;

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void RemoveFolder() {
  std::error_code ignored;
  if (!g_root.empty()) fs::remove_all(g_root, ignored);
}

void Notify(CTavrelDlg& dialog, int controlId, Notification notification) {
  dialog.Dispatch(MessageKind::ControlNotification, controlId, notification);
}

void DoubleClickEntry(CTavrelDlg& dialog, CListBox& list, int controlId, int index) {
  if (index < 0 || index >= list.GetCount()) return;
  list.SetCurSel(index);
  Notify(dialog, controlId, Notification::DoubleClick);
}

void PutOnlyEntry(CListBox& list, const std::string& entry) {
  list.ResetContent();
  list.AddString(entry);
  list.SetCurSel(0);
}

}  // namespace

void EnterDataFolder() {
  if (g_root.empty()) {
    g_root = fs::temp_directory_path() / ("tavrel-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(g_root);
    fs::create_directories(g_root / "data");
    for (const BaseFile& file : kBaseSet) WriteBytes(g_root / "data" / file.name, Utf8ToBig5(file.utf8));
    std::atexit(RemoveFolder);
    // The duplicate-id lines would flood the fuzzer's output.
    SetDuplicateReportStream(nullptr);
  }
  fs::current_path(g_root);
}

void WriteDataFile(std::initializer_list<const char*> names, std::string_view bytes) {
  for (const char* name : names) WriteBytes(g_root / "data" / name, bytes);
}

void LoadAndLookAround() {
  ClearRecordedMessages();
  CTavrelDlg dialog;
  dialog.CreateHeadless();
  dialog.Dispatch(MessageKind::Command, ID_LOAD_ALL, Notification::None);

  // Every character and drop table is cheap on a small set; on a large one, the first few.
  const int characters = std::min(dialog.m_characterList.GetCount(), 8);
  for (int i = 0; i < characters; ++i) DoubleClickEntry(dialog, dialog.m_characterList, IDC_CHARACTER_LIST, i);
  const int dropIds = std::min(dialog.m_dropIdList.GetCount(), 8);
  for (int i = 0; i < dropIds; ++i) DoubleClickEntry(dialog, dialog.m_dropIdList, IDC_DROP_ID_LIST, i);
  for (size_t i = 0; i < g_items.size() && i < 8; ++i) {
    PutOnlyEntry(dialog.m_itemList, g_items[i].name);
    Notify(dialog, IDC_ITEM_LIST, Notification::DoubleClick);
    DoubleClickEntry(dialog, dialog.m_dropCharacterList, IDC_DROP_CHARACTER_LIST, 0);
    DoubleClickEntry(dialog, dialog.m_luckyBagList, IDC_LUCKY_BAG_LIST, 0);
  }
  // Searches with a piece of the first names (byte-cut, so possibly half a character).
  if (!g_players.empty()) {
    dialog.m_characterSearchEdit.SetWindowText(g_players.front().name.substr(0, 3));
    Notify(dialog, IDC_CHARACTER_SEARCH, Notification::Clicked);
  }
  if (!g_items.empty()) {
    dialog.m_itemSearchEdit.SetWindowText(
        g_items.back().name.substr(std::min<size_t>(1, g_items.back().name.size()), 3));
    Notify(dialog, IDC_ITEM_SEARCH, Notification::Clicked);
  }
  for (int index = 0; index < dialog.m_typeFilter.GetCount(); ++index) {
    dialog.m_typeFilter.SetCurSel(index);
    Notify(dialog, IDC_FILTER, Notification::Clicked);
  }
  ClearRecordedMessages();
}

int FuzzReader(std::initializer_list<const char*> names, const uint8_t* data, size_t size) {
  EnterDataFolder();
  WriteDataFile(names, std::string_view(reinterpret_cast<const char*>(data), size));
  LoadAndLookAround();
  return 0;
}

}  // namespace tavrel::fuzz

// Before the first input: the conversion's tables are built, so their time counts for no input.
// (The folder is made current only with the first input: the fuzzer reads its corpus first.)
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavrel::ToSimplifiedGbk("\xA4\xA4");
  return 0;
}
