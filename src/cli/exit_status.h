#pragma once
// tavrel-cli's exit statuses, all of them: every command returns one of these, and --help and the
// manual page's EXIT STATUS say what each means from kExitStatuses.
namespace tavrel {

enum ExitStatus : int {
  kExitDone = 0,         // answered: found, written, nothing differs, no finding
  kExitNotFound = 1,     // a message box was shown, or a name or id was not found
  kExitUsage = 2,        // a usage error, or a folder named on the command line that cannot be read
  kExitWriteFailed = 3,  // the answer could not be written to standard output

  // The same statuses under the name of what they tell for one command.
  kExitDiffers = kExitNotFound,     // diff: something differs
  kExitFindings = kExitNotFound,    // check: the data has findings
  kExitNotWritten = kExitNotFound,  // export, export-site: nothing was written
};

struct ExitStatusMeaning {
  ExitStatus status;
  const char* meaning;  // as --help says it, after the number
};

inline constexpr ExitStatusMeaning kExitStatuses[] = {
    {kExitDone, "done"},
    {kExitNotFound, "a message box was shown, or a name or id was not found"},
    {kExitUsage, "a usage error or a DIR that is not a folder"},
    {kExitWriteFailed, "the answer could not be written"},
};

}  // namespace tavrel
