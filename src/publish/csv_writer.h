#pragma once
// Comma-separated tables as spreadsheets read them: UTF-8 with a byte order mark (so a spreadsheet
// takes the Chinese as UTF-8), each line ended by CR LF, a field holding a comma, a quote, CR or
// LF written in quotes with its quotes doubled.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// `utf8` as one field: as it is, or quoted.
std::string CsvField(std::string_view utf8);

// One line: the fields separated by commas, then CR LF.
void WriteCsvRow(std::ostream& out, const std::vector<std::string>& utf8Fields);

}  // namespace tavrel
