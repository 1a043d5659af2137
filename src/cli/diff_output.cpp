/*
 * Turns a finished VersionDiff into what the command prints: a tree of JSON values for the caller
 * to write, or a changelog sent straight to the stream. The game's texts arrive in GBK and become
 * UTF-8 as they are placed, while folder names and load messages pass through as they come. The
 * changelog starts from the groups that ChangelogGroups forms: the text form hands them on whole,
 * the Markdown form lays them out line by line.
 */
#include "cli/diff_output.h"

#include <string_view>

#include "platform/text_codec.h"
#include "views/version_changelog.h"

namespace tavrel {

namespace {

// An empty list still gives an array, so a reader finds the key with nothing in it.
JsonValue Texts(const std::vector<std::string>& gbkTexts) {
  JsonValue array = JsonValue::Array();
  for (const std::string& text : gbkTexts) array.Append(JsonValue::String(GbkToUtf8(text)));
  return array;
}

JsonValue Names(const std::vector<RecordRef>& records) {
  JsonValue array = JsonValue::Array();
  for (const RecordRef& record : records) array.Append(JsonValue::String(GbkToUtf8(record.name)));
  return array;
}

JsonValue Numbers(const std::vector<int32_t>& numbers) {
  JsonValue array = JsonValue::Array();
  for (int32_t n : numbers) array.Append(JsonValue::Integer(n));
  return array;
}

JsonValue FieldJson(const FieldChange& field) {
  return JsonValue::Object()
      .Set("key", JsonValue::String(GbkToUtf8(field.key)))
      .Set("label", JsonValue::String(GbkToUtf8(field.label)))
      .Set("old", Texts(field.oldValues))
      .Set("new", Texts(field.newValues));
}

JsonValue RecordsJson(const RecordChanges& records) {
  JsonValue changed = JsonValue::Array();
  for (const RecordChange& record : records.changed) {
    JsonValue fields = JsonValue::Array();
    for (const FieldChange& field : record.fields) fields.Append(FieldJson(field));
    changed.Append(
        JsonValue::Object().Set("name", JsonValue::String(GbkToUtf8(record.name))).Set("fields", std::move(fields)));
  }
  return JsonValue::Object()
      .Set("added", Names(records.added))
      .Set("removed", Names(records.removed))
      .Set("changed", std::move(changed));
}

// Any kind other than Character is written as "bag", so a further kind of source would need its
// own case here.
JsonValue DropJson(const DropChange& drop) {
  return JsonValue::Object()
      .Set("kind", JsonValue::String(drop.kind == DropSourceKind::Character ? "character" : "bag"))
      .Set("source", JsonValue::String(GbkToUtf8(drop.source)))
      .Set("item", JsonValue::String(GbkToUtf8(drop.item)))
      .Set("old", Numbers(drop.oldProbabilities))
      .Set("new", Numbers(drop.newProbabilities));
}

JsonValue ChanceNumbers(const std::vector<double>& chances) {
  JsonValue array = JsonValue::Array();
  for (double chance : chances) array.Append(JsonValue::Number(chance));
  return array;
}

// The text with a backslash before each character that Markdown could read as markup inside a
// list item: the inline ones anywhere, and a line start that would open a list of its own.
std::string EscapeMarkdown(std::string_view utf8) {
  constexpr std::string_view kInline = "\\`*_[]<>|~#&";
  std::string escaped;
  escaped.reserve(utf8.size());
  for (char c : utf8) {
    // The backslash is itself in the list: one already in the text is doubled, or it would escape
    // the character after it.
    if (kInline.find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  // Index of the first character after any leading digits: 0 when the text starts with something
  // else, npos when it is empty or all digits and needs no escape. "12. x" gives 2, so the dot
  // gets the backslash; "-5" gives 0, so the sign does.
  const size_t digits = escaped.find_first_not_of("0123456789");
  if (digits != std::string::npos &&
      (digits == 0 ? escaped[0] == '+' || escaped[0] == '-' : escaped[digits] == '.' || escaped[digits] == ')')) {
    escaped.insert(digits, 1, '\\');
  }
  return escaped;
}

}  // namespace

JsonValue DiffJson(const std::string& oldFolder, const std::string& newFolder, const VersionDiff& diff,
                   const std::vector<std::string>& messages) {
  JsonValue drops = JsonValue::Array();
  for (const DropChange& drop : diff.drops) {
    JsonValue row = DropJson(drop);
    // When the diff carries no chances, the two keys are left out, not written as empty arrays.
    if (diff.chances)
      row.Set("old_chances", ChanceNumbers(drop.oldChances)).Set("new_chances", ChanceNumbers(drop.newChances));
    drops.Append(std::move(row));
  }
  return JsonValue::Object()
      .Set("old", JsonValue::String(oldFolder))
      .Set("new", JsonValue::String(newFolder))
      .Set("characters", RecordsJson(diff.characters))
      .Set("items", RecordsJson(diff.items))
      .Set("drops", std::move(drops))
      .Set("messages", JsonValue::StringArray(messages));
}

void WriteChangelog(std::ostream& out, const VersionDiff& diff, ChangelogFormat format) {
  const std::vector<ChangelogGroup> groups = ChangelogGroups(diff);
  if (format == ChangelogFormat::Text) {
    out << GbkToUtf8(ChangelogText(groups));
    return;
  }
  bool first = true;
  for (const ChangelogGroup& group : groups) {
    if (group.lines.empty()) continue;
    // Reached only by groups that hold lines, so a skipped group leaves no stray blank line.
    if (!first) out << '\n';
    first = false;
    out << "## " << GbkToUtf8(group.heading) << "\n\n";
    // The conversion must come first: the second byte of a GBK character can equal a backslash, |
    // or _, and escaping it would split the character. In UTF-8 such bytes stand only for
    // themselves.
    for (const ChangelogLine& line : group.lines) out << "- " << EscapeMarkdown(GbkToUtf8(line.text)) << '\n';
  }
}

}  // namespace tavrel
