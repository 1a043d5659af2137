#pragma once
// What `tavrel-cli diff` prints: one JSON object, or the changelog as text or Markdown (UTF-8).
#include <ostream>
#include <string>
#include <vector>

#include "publish/json_writer.h"
#include "views/version_diff.h"

namespace tavrel {

// {"old", "new", "characters", "items", "drops", "messages"}; `messages` are UTF-8 already.
JsonValue DiffJson(const std::string& oldFolder, const std::string& newFolder, const VersionDiff& diff,
                   const std::vector<std::string>& messages);

enum class ChangelogFormat { Text, Markdown };

// The groups that hold a line, each under its heading: 【heading】 and the lines as they are (Text),
// or "## heading" and a list whose items have Markdown's special characters escaped (Markdown);
// a blank line between groups. Nothing when nothing differs.
void WriteChangelog(std::ostream& out, const VersionDiff& diff, ChangelogFormat format);

}  // namespace tavrel
