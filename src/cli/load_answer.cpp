#include "cli/load_answer.h"

#include <string>

LoadReport LoadAndReportDuplicates(std::ostream& err, LoadObserver* observer) {
  LoadReport report = LoadGameData(observer);
  for (const std::string& line : report.duplicateDropLines) err << line << '\n';
  return report;
}
