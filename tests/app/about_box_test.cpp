// The About box names the version the programs' --version gives, and the commit built from (or
// that it was a build from a source tarball).
#include <gtest/gtest.h>

#include <string>

#include "resources/resources.h"
#include "resources/version.h"

using namespace tavrel;

namespace {

TEST(AboutBox, names_the_version_and_the_commit) {
  std::string credit;
  for (const ControlTemplate& control : AboutDialogTemplate().controls) {
    if (control.kind == ControlKind::Static) credit += control.captionUtf8;
  }
  EXPECT_NE(credit.find("Tavrel " + std::string(ProgramVersion()) + "，"), std::string::npos) << credit;
  const std::string commit =
      BuildCommit().empty() ? std::string("源码包构建，无提交记录") : "提交 " + std::string(BuildCommit());
  EXPECT_NE(credit.find(commit), std::string::npos) << credit;
  // --version says the same.
  const std::string line = VersionLine("tavrel");
  EXPECT_EQ(line.rfind("tavrel " + std::string(ProgramVersion()) + " (", 0), 0u) << line;
  EXPECT_NE(line.find(BuildCommit().empty() ? "source tarball" : std::string(BuildCommit())), std::string::npos)
      << line;
}

}  // namespace
