#include "loading/line_rules.h"

#include "store/text_helpers.h"

std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  size_t equals = std::string_view::npos;  // the first "="
  size_t end = line.size();                // where the value ends: the next "=", or the cut
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ';' || c == '#') {
      end = i;
      break;
    }
    if (c != '=') continue;
    if (equals != std::string_view::npos) {
      end = i;
      break;
    }
    equals = i;
  }
  if (equals == std::string_view::npos) return false;
  key = Trim(line.substr(0, equals));
  value = Trim(line.substr(equals + 1, end - equals - 1));
  return true;
}

SectionedFile::SectionedFile(const char* path, std::string_view header) : reader_(path), header_(header) {}

bool SectionedFile::Next(Line& kind) {
  while (reader_.Next(line_)) {
    ++lineNumber_;
    const std::string_view text = CutComment(line_);
    if (text.empty()) continue;
    if (text == header_) {
      headerSeen_ = true;
      kind = Line::Header;
      return true;
    }
    if (!headerSeen_) continue;
    // Split the whole line: a "//" comment after the value stays part of it.
    if (!SplitKeyValue(line_, key_, value_) || key_.empty() || value_.empty()) continue;
    kind = Line::Entry;
    return true;
  }
  return false;
}
