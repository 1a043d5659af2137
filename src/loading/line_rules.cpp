#include "loading/line_rules.h"

#include "store/text_helpers.h"

std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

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
    SplitString(line_.c_str(), pieces_, "=");
    if (pieces_.size() < 2 || pieces_[0].empty() || pieces_[1].empty()) continue;
    kind = Line::Entry;
    return true;
  }
  return false;
}
