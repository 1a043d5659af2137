#include "bench_dialog.h"

#include "loading/readers.h"

using namespace tavrel;

namespace bench {

void QuietLoads() { SetDuplicateReportStream(nullptr); }

}  // namespace bench
