/*
 * Runs the load to its end, then prints the report's duplicate lines.
 */
#include "cli/load_answer.h"

#include <string>

namespace tavrel {

LoadReport LoadAndReportDuplicates(const std::filesystem::path& folder, StoreData& store, std::ostream& err) {
  LoadReport report = LoadGameData(folder, store);
  // The lines stay in the report for the caller.
  for (const std::string& line : report.duplicateDropLines) err << line << '\n';
  return report;
}

}  // namespace tavrel
