/*
 * Turns UTF-8 fields into CSV lines, quoting only those whose characters would break the row
 * apart.
 */
#include "publish/csv_writer.h"

namespace tavrel {

std::string CsvField(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (char c : utf8) {
    // A reader takes the pair as one quote: a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void WriteCsvRow(std::ostream& out, const std::vector<std::string>& utf8Fields) {
  for (size_t index = 0; index < utf8Fields.size(); ++index) {
    if (index > 0) out << ',';
    out << CsvField(utf8Fields[index]);
  }
  out << "\r\n";
}

}  // namespace tavrel
