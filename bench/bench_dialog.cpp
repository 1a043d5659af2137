/*
 * Switches the process's working folder, so relative paths resolve inside the data set.
 */
#include "bench_dialog.h"

namespace bench {

void EnterDataSet(const std::filesystem::path& root) { std::filesystem::current_path(root); }

}  // namespace bench
