#include "cli/load_answer.h"

#include <string>

namespace tavrel {

LoadReport LoadAndReportDuplicates(std::ostream& err, LoadObserver* observer) {
  LoadReport report = LoadGameData(observer);
  for (const std::string& line : report.duplicateDropLines) err << line << '\n';
  return report;
}

}  // namespace tavrel
