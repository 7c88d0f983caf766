cmake_minimum_required(VERSION 3.25)
# Runs an art generator into a scratch folder and fails when what it writes
# differs from the committed art: edit the generator, then run it over art/.
#   cmake -DPYTHON=... -DGENERATOR=tool.py -DARGS=... -DSCRATCH=dir -DFILES=a.json,b.json -DART=art/symbols -P check_generated.cmake
# ARGS is what the generator takes after its name, with {scratch} for the folder.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
string(REPLACE "{scratch}" "${SCRATCH}" args "${ARGS}")
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${args} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
string(REPLACE "," ";" files "${FILES}")
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${f} ${ART}/${f} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "art/symbols/${f} is not what ${GENERATOR} writes; run it again and commit the result")
  endif()
endforeach()
