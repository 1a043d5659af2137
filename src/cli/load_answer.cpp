/*
 * Runs the load, then prints its duplicate drop lines, which stay in the report.
 */
#include "cli/load_answer.h"

#include <string>

namespace tavrel {

LoadReport LoadAndReportDuplicates(std::ostream& err) {
  LoadReport report = LoadGameData();
  for (const std::string& line : report.duplicateDropLines) err << line << '\n';
  return report;
}

}  // namespace tavrel
