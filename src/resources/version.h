#pragma once
// The program's version, set in one place (CMakeLists.txt's project VERSION), and the commit it
// was built from (`git describe`, read at every build; none for a build from a source tarball).
#include <string>
#include <string_view>

namespace tavrel {

std::string_view ProgramVersion();  // "1.7"
std::string_view BuildCommit();     // "d3a7405", "v1.7-3-gd3a7405-dirty"; empty: no commit known

// What `PROGRAM --version` prints: "tavrel-cli 1.7 (git d3a7405)", or for a build from a source
// tarball "tavrel-cli 1.7 (built from a source tarball: no git commit)".
std::string VersionLine(std::string_view program);

}  // namespace tavrel
