// What an export says when it could not write: tavrel-cli's English and the window's Chinese.
#include "publish/write_problem.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

namespace tavrel::test {
namespace {

using Kind = WriteProblem::Kind;

// Each row holds a problem and its whole expected sentence in both languages. The braces fill
// `problem` in order: kind, first name, second name, error code. The CannotPut and CannotRename
// rows alone give a second name, as those sentences speak of a source and a target.
struct ProblemCase {
  WriteProblem problem;
  const char* english;
  const char* chinese;
};

// The code is in the generic category, so its message is the platform's own wording for that
// errno. The English column spells out that wording, such as "No space left on device".
std::error_code Errno(std::errc condition) { return std::make_error_code(condition); }

// An error code that is set ends the English with a colon and the system's message, and the
// Chinese with full-width brackets. The two CannotMakeScratch rows show the same kind with and
// without a cause: without one, the sentence stops after the name.
TEST(WriteProblem, says_each_kind_in_english_and_in_chinese) {
  // The Chinese has its own words for the conditions here, except device_or_resource_busy, whose
  // row expects the system's English message inside the brackets.
  const ProblemCase cases[] = {
      {{Kind::NotAFolder, "out/站", {}, {}}, "out/站 is not a folder", "out/站 不是文件夹"},
      {{Kind::CannotWrite, "index.html", {}, Errno(std::errc::no_space_on_device)},
       "cannot write index.html: No space left on device",
       "无法写入 index.html（磁盘空间不足）"},
      {{Kind::CannotWrite, "a.csv", {}, Errno(std::errc::file_too_large)},
       "cannot write a.csv: File too large",
       "无法写入 a.csv（文件超出允许的大小）"},
      {{Kind::CannotMakeFolder, "/dev/full", {}, Errno(std::errc::not_a_directory)},
       "cannot make the folder /dev/full: Not a directory",
       "无法建立文件夹 /dev/full（路径中有一部分不是文件夹）"},
      {{Kind::CannotMakeScratch, "/proc/x", {}, Errno(std::errc::no_such_file_or_directory)},
       "cannot make a folder beside /proc/x: No such file or directory",
       "无法在 /proc/x 旁边建立文件夹（路径不存在）"},
      {{Kind::CannotMakeScratch, "/x", {}, {}}, "cannot make a folder beside /x", "无法在 /x 旁边建立文件夹"},
      {{Kind::CannotPut, "drops.csv", "out", Errno(std::errc::permission_denied)},
       "cannot put drops.csv into out: Permission denied",
       "无法把 drops.csv 放进 out（没有权限）"},
      {{Kind::CannotRename, "site.partial-1", "site", Errno(std::errc::read_only_file_system)},
       "cannot rename site.partial-1 to site: Read-only file system",
       "无法把 site.partial-1 改名为 site（只读的文件系统）"},
      {{Kind::CannotMoveAside, "site", {}, Errno(std::errc::device_or_resource_busy)},
       "cannot move the old site site aside: Device or resource busy",
       "无法移开原来的网页 site（Device or resource busy）"},
      {{Kind::Busy, "site", {}, {}},
       "another export is writing into site now: nothing was written",
       "另一个导出正在写入 site，这次什么也没有写入"},
      {{Kind::CannotLock, "/proc/x", {}, Errno(std::errc::no_such_file_or_directory)},
       "cannot make a lock file beside /proc/x: No such file or directory",
       "无法在 /proc/x 旁边建立锁文件（路径不存在）"},
      {{Kind::Replaced, "site", {}, {}},
       "site was replaced while the site was written, by a folder of other files: it was left as it is",
       "写入网页期间 site 被换成了有别的文件的文件夹，它保持原样"},
      {{Kind::OtherFiles, "我的文件", {}, {}},
       "我的文件 holds other files and no site written before",
       "我的文件 中已有别的文件，不是本程序写过的网页"},
      {{Kind::Stopped, {}, {}, {}},
       "stopped before the site was whole: nothing was written",
       "网页写完之前已停止，什么也没有写入"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after one fails. The failure prints both
  // sentences, which is enough to find the row.
  for (const ProblemCase& c : cases) {
    EXPECT_EQ(c.problem.Text(), c.english);
    EXPECT_EQ(c.problem.ChineseText(), c.chinese);
  }
}

}  // namespace
}  // namespace tavrel::test
