#pragma once
// A comparison of two versions as a changelog a game master pastes into patch notes: seven groups
// under their headings, one line per change. Every text is GBK.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "views/version_diff.h"

namespace tavrel {

// What a changelog line is about, so a list of lines can lead to the record.
enum class ChangeSubject { Character, Item, LuckyBag };

struct ChangelogLine {
  std::string text;
  ChangeSubject subject = ChangeSubject::Character;
  std::string name;
  // The record's position in its version's container (none for a drop line: the source's first
  // record of the name), and whether that version is the old one (a removed record).
  std::optional<size_t> position;
  bool oldVersion = false;
};

struct ChangelogGroup {
  std::string heading;  // 新增角色, 删除角色, 角色属性变化, 新增物品, 删除物品, 物品属性变化, 掉落变化
  std::vector<ChangelogLine> lines;
};

// The seven groups in that order, empty ones included. The lines:
//   an added or removed record:   NAME
//   a changed key:                NAME：LABEL OLD → NEW   (several values joined by 、, none as （无）)
//   a changed probability:        SOURCE：ITEM OLD → NEW
//   an item no longer given:      SOURCE：不再掉落 ITEM（OLD）
//   an item newly given:          SOURCE：新增 ITEM（NEW）
std::vector<ChangelogGroup> ChangelogGroups(const VersionDiff& diff);

// The changelog as text to paste: each group that holds a line under its heading in 【】, one
// line a change, a blank line between groups; empty when no group holds a line.
std::string ChangelogText(const std::vector<ChangelogGroup>& groups);

}  // namespace tavrel
