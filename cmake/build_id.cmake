# Writes OUT (a header) with the build's id: the git commit, and "-dirty" when
# the tracked files differ from it. Run at every build; the file is rewritten
# only when the id changed, so nothing else rebuilds.
find_package(Git QUIET)
set(id "unknown")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND commit)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      set(id "${commit}")
    elseif(changes)
      set(id "${commit}-dirty")
    else()
      set(id "${commit}")
    endif()
  endif()
endif()
set(text "#define KESTRIN_BUILD_ID \"${id}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
