#pragma once
// The set-up the benchmark programs share before they drive the program: the load's report of
// repeated names goes nowhere. The data set's folder is passed to each load.

namespace bench {

void QuietLoads();

}  // namespace bench
