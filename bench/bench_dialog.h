#pragma once
// The set-up the benchmark programs share before they drive the program: the data set's folder
// becomes the working folder.
#include <filesystem>

namespace bench {

// Throws std::filesystem::filesystem_error when the folder cannot be entered.
void EnterDataSet(const std::filesystem::path& root);

}  // namespace bench
