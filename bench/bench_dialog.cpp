/*
 * Changes the whole process: later relative paths start at the data set's folder.
 */
#include "bench_dialog.h"

#include "loading/readers.h"

using namespace tavrel;

namespace bench {

void EnterDataSet(const std::filesystem::path& root) {
  std::filesystem::current_path(root);
  SetDuplicateReportStream(nullptr);
}

}  // namespace bench
