#include "loading/line_rules.h"

#include "platform/byte_facts.h"
#include "store/text_helpers.h"

std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  // The position of the line's first ';', '#' or '=' at or after `from`, or the line's size.
  auto nextMark = [line](size_t from) {
    for (size_t i = from; i < line.size(); ++i) {
      if (line[i] == '=' || line[i] == ';' || line[i] == '#') return i;
    }
    return line.size();
  };
  const size_t equals = nextMark(0);  // the first "=", unless the cut comes first
  if (equals == line.size() || line[equals] != '=') return false;
  const size_t end = nextMark(equals + 1);  // where the value ends: the next "=", or the cut
  key = Trim(line.substr(0, equals));
  value = Trim(line.substr(equals + 1, end - equals - 1));
  return true;
}

SectionedFile::SectionedFile(const char* path, std::string_view header, DataFileNotices& notices)
    : reader_(path, notices), header_(header), headerFirst_(header.empty() ? '\0' : header[0]) {}

SectionedFile::SectionedFile(std::FILE* file, uint64_t from, uint64_t to, std::string_view header)
    : reader_(file, from), header_(header), headerFirst_(header.empty() ? '\0' : header[0]), stopAt_(to) {}
