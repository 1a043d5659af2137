/*
 * Names the kinds of findings and counts findings by kind. Both the text table and the counts are
 * indexed by the enum's value.
 */
#include "check/data_check.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace tavrel {

namespace {

struct KindText {
  std::string_view name;
  std::string_view label;  // UTF-8
};

// Keep this in the order of FindingKind. An entry too few still compiles and leaves the last kind
// with empty texts.
constexpr std::array<KindText, kFindingKindCount> kKinds = {{
    {"undecodable_text", "无法解码的文字"},
    {"unknown_item", "未知物品"},
    {"missing_drop_table", "缺少掉落表"},
    {"duplicate_drop_id", "重复的掉落表"},
    {"duplicate_name", "重复的名称"},
    {"unnamed_block", "没有名称的区块"},
    {"unknown_map", "未知地图"},
    {"unknown_office", "未知官职"},
    {"unused_drop_table", "未使用的掉落表"},
    {"bad_probability", "无效的概率"},
}};

}  // namespace

std::string_view FindingKindName(FindingKind kind) { return kKinds[static_cast<size_t>(kind)].name; }

const std::string& FindingKindLabel(FindingKind kind) {
  return tavrel::GbkText(kKinds[static_cast<size_t>(kind)].label);
}

std::array<size_t, kFindingKindCount> CountFindings(const std::vector<Finding>& findings) {
  std::array<size_t, kFindingKindCount> counts{};
  // Kinds 1, 1 and 6 give counts[1] = 2, counts[6] = 1 and 0 elsewhere.
  for (const Finding& finding : findings) ++counts[static_cast<size_t>(finding.kind)];
  return counts;
}

}  // namespace tavrel
