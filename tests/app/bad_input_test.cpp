// Every data file in turn made unusable or odd, under a full load: the load never crashes or
// hangs, and the other files' data is all there.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tavrel_dlg.h"
#include "loading/reader_test.h"
#include "loading/readers.h"
#include "platform/message_box.h"
#include "support/message_recorder.h"

using namespace tavrel;
using tavrel::test::MessageRecorder;
using tavrel::test::RecordedMessages;

namespace {

// A small, complete data set; each file contributes one fact the check below looks for.
struct DataFile {
  // Path below the data folder, and the key the test uses to pick out files with special rules, so
  // the spelling must match the comparisons in the test.
  const char* name;
  const char* text;
  // Called after the load; reads the global stores, so it is true when the file's fact got through
  // the reader and not merely when the file was opened.
  std::function<bool()> contributed;
};

// The position in this list is the test parameter: WriteDataSet, the test and CaseName all index
// it, and the range in the instantiation must match its length.
const std::vector<DataFile>& DataFiles() {
  static const std::vector<DataFile> files = {
      {"officer.h", "#define off_將軍\t3\n", [] { return g_officeNames.contains("3"); }},
      {"Players.h", "#define role_關羽\t10\n", [] { return g_roleIds.contains(Gbk("role_关羽")); }},
      {"stage.h", "#define city_許昌\t5\n", [] { return g_cityNames.contains(5); }},
      {"monstermap.txt", "5 10\n", [] { return g_monsterMaps.contains(10); }},
      {"army.txt", "[army]\nlist = 關羽\nmap = 6\n", [] { return g_armyMaps.contains(Gbk("关羽")); }},
      {"Players.txt", "[character]\ncode = 關羽\noffice = 3\ndrop = 100\n",
       [] { return !g_players.empty() && g_players[0].name == Gbk("关羽"); }},
      {"DROPITEM.TXT", "drop = 100, 長劍, 50\n", [] { return g_dropTables.contains(100); }},
      {"item.txt", "[item]\ncode = 長劍\n", [] { return g_itemsByName.contains(Gbk("长剑")); }},
      {"item2.txt", "[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 100\n",
       [] { return g_itemsByName.contains(Gbk("福袋")) && g_luckyBagsByDrop.contains(100); }},
  };
  return files;
}

// Fifo: a named pipe nobody writes to; Device: a link to /dev/zero, endless; OtherCase: the file
// under its name in other capitals, as a folder copied from a case-blind system may hold it.
enum class Damage {
  // The order matters: DamageName uses the value as an index into its own table.
  Folder,
  Unreadable,
  Fifo,
  Device,
  Empty,
  InvalidBig5,
  NulBytes,
  CrOnly,
  MixedLineEnds,
  HugeLine,
  OtherCase
};

const char* DamageName(Damage damage) {
  // Same order as Damage. A new value needs its name at the same place, or later cases get the
  // wrong name or read past the end.
  constexpr const char* kNames[] = {"Folder",   "Unreadable", "Fifo",          "Device",   "Empty",    "InvalidBig5",
                                    "NulBytes", "CrOnly",     "MixedLineEnds", "HugeLine", "OtherCase"};
  return kNames[static_cast<int>(damage)];
}

// These four count as a missing file for the load; the other kinds still open, even Empty.
bool MakesFileUnopenable(Damage damage) {
  return damage == Damage::Folder || damage == Damage::Unreadable || damage == Damage::Fifo || damage == Damage::Device;
}

// The name in other capitals: all small letters, or all capitals where it already has none.
std::string OtherCase(std::string name) {
  // Choosing the direction by the name makes the result differ from it: Players.h becomes
  // players.h, DROPITEM.TXT becomes dropitem.txt, and stage.h, which has no capital, becomes
  // STAGE.H.
  const bool hasCapital = std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); });
  for (char& c : name)
    c = static_cast<char>(hasCapital ? std::tolower(static_cast<unsigned char>(c))
                                     : std::toupper(static_cast<unsigned char>(c)));
  return name;
}
// The file's own data survives these.
bool KeepsFileData(Damage damage) { return !MakesFileUnopenable(damage) && damage != Damage::Empty; }

// Works byte by byte, which is sound for Big5 because the second byte of a character is never
// 0x0A. The replacement may hold a line end of its own, as in the NulBytes case.
std::string ReplaceLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += lineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

// Takes text already in Big5 and surrounds it with bad bytes or changes its line ends, but keeps
// the bytes of its lines, so the fact of the file can still be found.
std::string Damaged(Damage damage, const std::string& big5) {
  switch (damage) {
    // The \xA4 before a line end is a lead byte without its second byte: a reader that takes the
    // \n as that second byte would join two lines. The last one ends the file in the middle of a
    // character.
    case Damage::InvalidBig5: return "\xFF\xFE\x80 = \xA4\n\x81\x30 drop = \xA4\n" + big5 + "\xFF = \xA4\xFF\n\xA4";
    case Damage::NulBytes: {
      // Built with a count, since a "\0" literal would give an empty string.
      std::string nul(1, '\0');
      // The line "5 10" becomes "5 10", a NUL and "junk = 1", all before one \n, so the data in
      // front of the NUL must still count.
      return nul + nul + "\n" + ReplaceLineEnds(big5, nul + "junk = 1\n") + nul + "x";
    }
    case Damage::CrOnly: return ReplaceLineEnds(big5, "\r");
    case Damage::MixedLineEnds: {
      std::string out;
      int count = 0;
      // The first line end becomes \r, the second \r\n, and so on in turn. A file of one line thus
      // gets a lone \r.
      for (char c : big5) out += c != '\n' ? std::string(1, c) : (++count % 2 == 0 ? "\r\n" : "\r");
      return out;
    }
    case Damage::HugeLine: {
      std::string huge = "junk = ";
      while (huge.size() < (1u << 20)) huge += "\xA4\x40 x, 1,";
      return huge + "\n" + big5 + huge;
    }
    // Empty ends up here and gives a file of no bytes. WriteDataSet handles the remaining kinds
    // itself.
    default: return "";
  }
}

// Everything under `root` that a write, rename, removal or change of rights would change: each
// entry's path, type, rights, size and time of last change, in path order. Links are not followed.
std::vector<std::string> FolderState(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> state;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    struct stat info {};
    // lstat describes the link itself, so the state of /dev/zero does not enter the comparison.
    if (::lstat(entry.path().c_str(), &info) != 0) continue;
    std::ostringstream line;
    // The number base stays set on the stream, so it is put back to decimal after the rights. The
    // access time is left out because plain reading may move it.
    line << fs::relative(entry.path(), root).generic_string() << ' ' << std::oct << info.st_mode << std::dec << ' '
         << info.st_size << ' ' << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec << ' ' << info.st_ctim.tv_sec
         << '.' << info.st_ctim.tv_nsec;
    state.push_back(line.str());
  }
  // Directory iteration has no fixed order; without sorting, two equal folders could compare as
  // different.
  std::sort(state.begin(), state.end());
  return state;
}

class BadInputTest : public ReaderTest, public ::testing::WithParamInterface<std::tuple<size_t, Damage>> {
 protected:
  void TearDown() override {
    std::error_code ignored;
    if (damagedPath_) std::filesystem::permissions(*damagedPath_, std::filesystem::perms::owner_all, ignored);
    ReaderTest::TearDown();
  }

  // Returns void because ASSERT_EQ needs that.
  void WriteDataSet(size_t damagedIndex, Damage damage) {
    for (size_t i = 0; i < DataFiles().size(); ++i) {
      const DataFile& file = DataFiles()[i];
      if (i != damagedIndex) {
        folder_.Write(file.name, file.text);
        continue;
      }
      const auto path = folder_.DataPath(file.name);
      if (damage == Damage::Folder) {
        std::filesystem::create_directories(path / "inner");
      } else if (damage == Damage::Fifo) {
        // A plain open for reading blocks on a pipe until a writer comes, so a load that opened it
        // that way would hang here.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      } else if (damage == Damage::Device) {
        std::filesystem::create_symlink("/dev/zero", path);
      } else if (damage == Damage::OtherCase) {
        // The exact name does not exist now, yet the data is expected to arrive, and without any
        // message.
        folder_.Write(OtherCase(file.name), file.text);
      } else if (damage == Damage::Unreadable) {
        folder_.Write(file.name, file.text);
        // The rights go after the text is written, since writing needs them.
        std::filesystem::permissions(path, std::filesystem::perms::none);
        damagedPath_ = path;
      } else {
        // Damage is applied after the change to Big5, so the bad bytes are not converted
        // themselves.
        folder_.WriteRaw(file.name, Damaged(damage, Big5(file.text)));
      }
    }
  }

  MessageRecorder messages_;
  std::optional<std::filesystem::path> damagedPath_;
};

TEST_P(BadInputTest, load_keeps_everything_the_other_files_give) {
  const auto [damagedIndex, damage] = GetParam();
  if (damage == Damage::Unreadable && geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteDataSet(damagedIndex, damage);
  const std::string damagedName = DataFiles()[damagedIndex].name;

  const std::vector<std::string> before = FolderState(folder_.Root());
  CTavrelDlg dialog;
  dialog.SetGameFolder(folder_.Root());
  dialog.CreateHeadless();
  dialog.LoadAll();
  // Reading writes, renames, removes nothing in the game folder and changes no rights.
  EXPECT_EQ(FolderState(folder_.Root()), before);

  const bool unopenable = MakesFileUnopenable(damage);
  std::vector<std::string> expectedMessages;
  if (unopenable && damagedName == "Players.txt") expectedMessages = {Gbk("解析文件失败！没有找到Players.txt文件")};
  if (unopenable && damagedName == "DROPITEM.TXT") {
    // With what was read: the one character and the two items of the other files.
    expectedMessages = {
        Gbk("解析文件失败！没有找到DropItem.txt\n\n"
            "已读取 1 个角色和 2 个物品；没有掉落表，角色和福袋的掉落信息是空的。")};
  }
  EXPECT_EQ(RecordedMessages(), expectedMessages);

  for (size_t i = 0; i < DataFiles().size(); ++i) {
    const std::string name = DataFiles()[i].name;
    bool expected = i != damagedIndex || KeepsFileData(damage);
    // A load without the character file stops before drop tables and items; without item.txt
    // no item file is read.
    if (unopenable && damagedName == "Players.txt" && (name == "DROPITEM.TXT" || name.starts_with("item"))) {
      expected = false;
    }
    if (unopenable && damagedName == "item.txt" && name == "item2.txt") expected = false;
    EXPECT_EQ(DataFiles()[i].contributed(), expected) << name;
  }
  EXPECT_FALSE(g_loadingAll);
  EXPECT_FALSE(g_loadingDrops);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, Damage>>& info) {
  std::string name = DataFiles()[std::get<0>(info.param)].name;
  // GoogleTest allows letters, digits and underscores in these names: Players.h with Fifo becomes
  // Players_h_Fifo.
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + DamageName(std::get<1>(info.param));
}

// Nine files times eleven kinds of damage give 99 cases. The 9 is the length of DataFiles: a
// larger number would index past its end, a smaller one would leave files untested.
INSTANTIATE_TEST_SUITE_P(EveryFile, BadInputTest,
                         ::testing::Combine(::testing::Range<size_t>(0, 9),
                                            ::testing::Values(Damage::Folder, Damage::Unreadable, Damage::Fifo,
                                                              Damage::Device, Damage::Empty, Damage::InvalidBig5,
                                                              Damage::NulBytes, Damage::CrOnly, Damage::MixedLineEnds,
                                                              Damage::HugeLine, Damage::OtherCase)),
                         CaseName);

}  // namespace
