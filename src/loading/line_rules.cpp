/*
 * Cuts comments from lines and sets up a sectioned file's reading, whole or bounded by bytes.
 */
#include "loading/line_rules.h"

#include "platform/byte_facts.h"
#include "store/text_helpers.h"

namespace tavrel {

// Without a "//", find returns npos and substr keeps the whole line; " a // b" gives "a".
std::string_view CutComment(std::string_view line) { return Trim(line.substr(0, line.find("//"))); }

SectionedFile::SectionedFile(const std::filesystem::path& folder, const char* path, std::string_view header,
                             DataFileNotices& notices)
    : reader_(folder, path, notices), header_(header), headerFirst_(header.empty() ? '\0' : header[0]) {}

SectionedFile::SectionedFile(std::FILE* file, uint64_t from, uint64_t to, std::string_view header)
    : reader_(file, from), header_(header), headerFirst_(header.empty() ? '\0' : header[0]), stopAt_(to) {}

}  // namespace tavrel
