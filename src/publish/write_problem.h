#pragma once
// Why a folder or a file of an export could not be written, kept apart from its wording so that
// each front end says it in its own language: tavrel-cli in English, the window in Chinese.
#include <string>
#include <system_error>

namespace tavrel {

struct WriteProblem {
  enum class Kind {
    CannotFind,         // the folder's full path could not be made out
    NotAFolder,         // a file stands where the folder should be
    CannotMakeFolder,   // `subject` could not be made
    CannotMakeScratch,  // no new folder could be made beside `subject`
    CannotWrite,        // the file `subject` could not be written whole
    CannotPut,          // `subject` could not be put into the folder `other`
    CannotRename,       // the folder `subject` could not take the name `other`
    CannotMoveAside,    // the site written before into `subject` could not step aside
    CannotRead,         // the folder `subject` could not be read
    OtherFiles,         // `subject` holds files of its own and no site written before
    Stopped,            // the one who asked for it stopped the writing
    Busy,               // another export is writing into `subject`
    CannotLock,         // no lock file could be made (or locked) beside `subject`
    Replaced,           // `subject` was replaced while the site was written, by a folder of other files
    TooManyFiles,       // the site needs `subject` files, more than the `other` allowed
  };

  Kind kind = Kind::CannotWrite;
  std::string subject;    // UTF-8: the file or folder the problem is about
  std::string other;      // UTF-8: the second name CannotPut and CannotRename speak of
  std::error_code cause;  // what the system said, when it said anything

  // One line in English, as tavrel-cli says it ("cannot write index.html: No space left on
  // device").
  std::string Text() const;
  // The same in Chinese (UTF-8), the common causes in Chinese too, others in the system's words.
  std::string ChineseText() const;
};

}  // namespace tavrel
