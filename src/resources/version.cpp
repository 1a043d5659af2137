/*
 * Builds the --version line from the version and commit macros, both string literals, so the views
 * returned stay valid for the whole run.
 */
#include "resources/version.h"

#include "tavrel_commit.h"
#include "tavrel_version.h"

namespace tavrel {

std::string_view ProgramVersion() { return TAVREL_VERSION; }

std::string_view BuildCommit() { return TAVREL_COMMIT; }

std::string VersionLine(std::string_view program) {
  std::string line = std::string(program) + ' ' + std::string(ProgramVersion());
  // Without this branch an empty commit would print "(git )".
  if (BuildCommit().empty()) return line + " (built from a source tarball: no git commit)";
  return line + " (git " + std::string(BuildCommit()) + ')';
}

}  // namespace tavrel
