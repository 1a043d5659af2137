/*
 * Turns a WriteProblem into one line for a person, in English by Text and in Chinese by
 * ChineseText. Each picks a sentence by kind, fills in subject and, for some kinds, other, then
 * adds the system's cause where that kind has a place for it. The cause comes from one helper per
 * language, which gives an empty string when no error is set, so it is appended without a check.
 * The two switches run in parallel: a new Kind needs a case in both, or it falls through to the
 * general "cannot write" line.
 */
#include "publish/write_problem.h"

namespace tavrel {

namespace {

// An error code tests false when its value is 0. Otherwise the result brings its own separator, as
// in ": No space left on device".
std::string Because(const std::error_code& cause) { return cause ? ": " + cause.message() : std::string(); }

// The causes an export meets most, in Chinese; the system's own words for the rest. Compared as
// conditions, so that Windows' own error numbers read the same.
std::string ChineseCause(const std::error_code& cause) {
  if (!cause) return {};
  struct Words {
    std::errc condition;
    const char* text;
  };
  static constexpr Words kWords[] = {
      {std::errc::no_space_on_device, "磁盘空间不足"},
      {std::errc::file_too_large, "文件超出允许的大小"},
      {std::errc::permission_denied, "没有权限"},
      {std::errc::operation_not_permitted, "没有权限"},
      {std::errc::read_only_file_system, "只读的文件系统"},
      {std::errc::no_such_file_or_directory, "路径不存在"},
      {std::errc::not_a_directory, "路径中有一部分不是文件夹"},
      {std::errc::file_exists, "已经存在"},
      {std::errc::filename_too_long, "名称太长"},
  };
  // The first match wins. A full disk gives "（磁盘空间不足）", brackets included, so callers add no
  // punctuation.
  for (const Words& words : kWords) {
    if (cause == words.condition) return std::string("（") + words.text + "）";
  }
  return "（" + cause.message() + "）";
}

}  // namespace

std::string WriteProblem::Text() const {
  switch (kind) {
    case Kind::CannotFind: return "cannot find the folder " + subject + Because(cause);
    case Kind::NotAFolder: return subject + " is not a folder";
    case Kind::CannotMakeFolder: return "cannot make the folder " + subject + Because(cause);
    case Kind::CannotMakeScratch: return "cannot make a folder beside " + subject + Because(cause);
    case Kind::CannotWrite: return "cannot write " + subject + Because(cause);
    case Kind::CannotPut: return "cannot put " + subject + " into " + other + Because(cause);
    case Kind::CannotRename: return "cannot rename " + subject + " to " + other + Because(cause);
    case Kind::CannotMoveAside: return "cannot move the old site " + subject + " aside" + Because(cause);
    case Kind::CannotRead: return "cannot read " + subject + Because(cause);
    // This kind has no place for a cause: one set in `cause` would not be shown.
    case Kind::OtherFiles: return subject + " holds other files and no site written before";
    case Kind::Stopped: return "stopped before the site was whole: nothing was written";
    case Kind::Busy: return "another export is writing into " + subject + " now: nothing was written";
    case Kind::CannotLock: return "cannot make a lock file beside " + subject + Because(cause);
    case Kind::Replaced:
      return subject + " was replaced while the site was written, by a folder of other files: it was left as it is";
    // Here subject and other hold counts as text, not names: "1200" and "1000" give "the site
    // needs 1200 files, more than the 1000 allowed".
    case Kind::TooManyFiles:
      return "the site needs " + subject + " files, more than the " + other + " allowed: nothing was written";
  }
  // Reached only when kind matches no case above.
  return "cannot write " + subject;
}

std::string WriteProblem::ChineseText() const {
  const std::string why = ChineseCause(cause);
  switch (kind) {
    case Kind::CannotFind: return "找不到文件夹 " + subject + why;
    case Kind::NotAFolder: return subject + " 不是文件夹";
    case Kind::CannotMakeFolder: return "无法建立文件夹 " + subject + why;
    case Kind::CannotMakeScratch: return "无法在 " + subject + " 旁边建立文件夹" + why;
    case Kind::CannotWrite: return "无法写入 " + subject + why;
    case Kind::CannotPut: return "无法把 " + subject + " 放进 " + other + why;
    case Kind::CannotRename: return "无法把 " + subject + " 改名为 " + other + why;
    case Kind::CannotMoveAside: return "无法移开原来的网页 " + subject + why;
    case Kind::CannotRead: return "无法读取 " + subject + why;
    case Kind::OtherFiles: return subject + " 中已有别的文件，不是本程序写过的网页";
    case Kind::Stopped: return "网页写完之前已停止，什么也没有写入";
    case Kind::Busy: return "另一个导出正在写入 " + subject + "，这次什么也没有写入";
    case Kind::CannotLock: return "无法在 " + subject + " 旁边建立锁文件" + why;
    case Kind::Replaced: return "写入网页期间 " + subject + " 被换成了有别的文件的文件夹，它保持原样";
    case Kind::TooManyFiles: return "网页需要 " + subject + " 个文件，多于允许的 " + other + " 个，什么也没有写入";
  }
  return "无法写入 " + subject;
}

}  // namespace tavrel
