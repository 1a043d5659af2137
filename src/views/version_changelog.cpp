/*
 * Turns a finished version comparison into changelog lines, then into one text to paste. The first
 * step sorts the differences into seven fixed groups, building each line's wording and keeping
 * beside it the subject, name and position that lead back to the record. The second step reads
 * just the headings and the wording, so it needs neither the comparison nor the stores.
 */
#include "views/version_changelog.h"

#include "platform/text_codec.h"
#include "views/chance_text.h"

namespace tavrel {

namespace {

const std::string& Separator() { return GbkText("、"); }

// `text` turns one value into a string. An empty list gives the placeholder, so a key that one
// side lacks still shows something on its side of the arrow.
template <typename Value, typename Text>
std::string JoinValues(const std::vector<Value>& values, Text text) {
  if (values.empty()) return GbkText("（无）");
  std::string joined;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) joined += Separator();
    joined += text(values[i]);
  }
  return joined;
}

std::string JoinTexts(const std::vector<std::string>& values) {
  return JoinValues(values, [](const std::string& value) { return value; });
}

std::string JoinNumbers(const std::vector<int32_t>& values) {
  return JoinValues(values, [](int32_t value) { return std::to_string(value); });
}

std::string Change(const std::string& before, const std::string& after) { return before + GbkText(" → ") + after; }

// `oldVersion` must match the list passed in: positions of removed records count in the old
// container, those of added records in the new one.
void AddNames(ChangelogGroup& group, ChangeSubject subject, const std::vector<RecordRef>& records, bool oldVersion) {
  for (const RecordRef& record : records)
    group.lines.push_back({record.name, subject, record.name, record.position, oldVersion});
}

// A record with three changed keys yields three lines, all carrying its position in the new
// version.
void AddFieldChanges(ChangelogGroup& group, ChangeSubject subject, const std::vector<RecordChange>& records) {
  for (const RecordChange& record : records) {
    for (const FieldChange& field : record.fields) {
      std::string text = record.name + GbkText("：") + field.label + ' ' +
                         Change(JoinTexts(field.oldValues), JoinTexts(field.newValues));
      group.lines.push_back({std::move(text), subject, record.name, record.newPosition, false});
    }
  }
}

// Under a drop rule, the chances as percentages (0.500%, 0.250%).
std::string JoinChances(const std::vector<double>& chances) {
  std::string text;
  for (double chance : chances) {
    if (!text.empty()) text += ", ";
    text += ChancePercentText(chance);
  }
  return text;
}

std::string DropLineText(const DropChange& drop, bool chances) {
  const std::string before = chances ? JoinChances(drop.oldChances) : JoinNumbers(drop.oldProbabilities);
  const std::string after = chances ? JoinChances(drop.newChances) : JoinNumbers(drop.newProbabilities);
  std::string text = drop.source + GbkText("：");
  // The raw probabilities choose the wording even when chances are shown. An old list of 500 and
  // 300 against a new 250 reads "500、300 → 250"; with the new list empty, the old values stand in
  // brackets instead.
  if (drop.newProbabilities.empty()) {
    text += GbkText("不再掉落 ") + drop.item + GbkText("（") + before + GbkText("）");
  } else if (drop.oldProbabilities.empty()) {
    text += GbkText("新增 ") + drop.item + GbkText("（") + after + GbkText("）");
  } else {
    text += drop.item + ' ' + Change(before, after);
  }
  return text;
}

ChangelogGroup Group(const char* headingUtf8) { return {GbkText(headingUtf8), {}}; }

}  // namespace

std::vector<ChangelogGroup> ChangelogGroups(const VersionDiff& diff) {
  // The indices used below rely on this order.
  std::vector<ChangelogGroup> groups = {Group("新增角色"), Group("删除角色"), Group("角色属性变化"),
                                        Group("新增物品"), Group("删除物品"), Group("物品属性变化"),
                                        Group("掉落变化")};
  AddNames(groups[0], ChangeSubject::Character, diff.characters.added, false);
  AddNames(groups[1], ChangeSubject::Character, diff.characters.removed, true);
  AddFieldChanges(groups[2], ChangeSubject::Character, diff.characters.changed);
  AddNames(groups[3], ChangeSubject::Item, diff.items.added, false);
  AddNames(groups[4], ChangeSubject::Item, diff.items.removed, true);
  AddFieldChanges(groups[5], ChangeSubject::Item, diff.items.changed);
  for (const DropChange& drop : diff.drops) {
    const ChangeSubject subject =
        drop.kind == DropSourceKind::Character ? ChangeSubject::Character : ChangeSubject::LuckyBag;
    groups[6].lines.push_back({DropLineText(drop, diff.chances), subject, drop.source, std::nullopt, false});
  }
  return groups;
}

std::string ChangelogText(const std::vector<ChangelogGroup>& groups) {
  std::string text;
  for (const ChangelogGroup& group : groups) {
    if (group.lines.empty()) continue;
    // Each line already ends in a newline, so one more makes the blank line, and the first group
    // written gets none before it.
    if (!text.empty()) text += '\n';
    text += GbkText("【") + group.heading + GbkText("】") + '\n';
    for (const ChangelogLine& line : group.lines) text += line.text + '\n';
  }
  return text;
}

}  // namespace tavrel
