# cmake -DSOURCE_DIR=... -DOUTPUT=... [-DCOMMIT=...] -P BuildCommit.cmake: writes OUTPUT, a header
# that says which commit the program is built from: `git describe --tags --match v[0-9]* --always
# --dirty` (a release tag such as v1.7 and the commits since, else the commit's short hash) of
# SOURCE_DIR when that is a git work tree of its own, COMMIT when given (a packager's), else empty
# (a source tarball, no commit known). Run at every build; OUTPUT changes only when the commit does.
set(commit "${COMMIT}")
if(commit STREQUAL "")
  find_program(git_program git)
  if(git_program)
    execute_process(COMMAND ${git_program} -C ${SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_git ERROR_QUIET)
    # Only the project's own work tree: a tarball unpacked inside some other repository is no commit.
    if(NOT not_git)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${SOURCE_DIR}" source)
    endif()
    if(NOT not_git AND top STREQUAL source)
      execute_process(COMMAND ${git_program} -C ${SOURCE_DIR} describe --tags --match v[0-9]* --always --dirty
                      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
endif()
file(WRITE ${OUTPUT}.new "#pragma once\n// Written at build time by cmake/BuildCommit.cmake: the commit built (empty: none known).\n"
                         "#define TAVREL_COMMIT \"${commit}\"\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
