# The browser tests: Debian's chromium through playwright-core (tests/web/node_modules,
# installed by scripts/setup.sh), against the site this build made. The pixel
# comparison also runs the native program (beside the host tools) headless.
get_filename_component(KESTRIN_NATIVE_PROGRAM ${KESTRIN_HOST_TOOLS}/../apps/kestrin ABSOLUTE)
foreach(suite game pixels scenarios)
  add_test(NAME web_${suite}
           COMMAND node --test ${CMAKE_SOURCE_DIR}/tests/web/${suite}.test.mjs
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
  set_tests_properties(web_${suite} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "KESTRIN_SITE=${SITE};KESTRIN_NATIVE=${KESTRIN_NATIVE_PROGRAM};KESTRIN_ART=${CMAKE_SOURCE_DIR}/art")
endforeach()
