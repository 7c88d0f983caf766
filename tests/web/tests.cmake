# The browser tests: Debian's chromium through playwright-core (tests/web/node_modules,
# installed by scripts/setup.sh), against the site this build made. The pixel
# comparison also runs the native program (beside the host tools) headless.
get_filename_component(KESTRIN_NATIVE_PROGRAM ${KESTRIN_HOST_TOOLS}/../apps/kestrin ABSOLUTE)
foreach(suite game pixels scenarios journal saved_game_files language)
  add_test(NAME web_${suite}
           COMMAND node --test ${CMAKE_SOURCE_DIR}/tests/web/${suite}.test.mjs
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
  set_tests_properties(web_${suite} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "KESTRIN_SITE=${SITE};KESTRIN_NATIVE=${KESTRIN_NATIVE_PROGRAM};KESTRIN_ART=${CMAKE_SOURCE_DIR}/art")
endforeach()
# The longest first (a minute or so each), so that run side by side none is left alone at the end.
set_tests_properties(web_journal PROPERTIES COST 1000)
set_tests_properties(web_saved_game_files PROPERTIES COST 800)
set_tests_properties(web_game PROPERTIES COST 500)
# The page's cut-down fonts against the art's texts (fonttools, Debian's python).
add_test(NAME web_font_subsets
         COMMAND ${Python3_EXECUTABLE} -m unittest font_subsets_test
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
set_tests_properties(web_font_subsets PROPERTIES TIMEOUT 120 ENVIRONMENT
  "KESTRIN_SITE=${SITE};KESTRIN_ART=${CMAKE_SOURCE_DIR}/art;KESTRIN_LANG=${KESTRIN_LANG_DIR}")
# The smoke suite in WebKit (WebKitWebDriver, MiniBrowser under its own Xvfb):
# run as a plain node script so that a machine without them skips it (exit 77).
add_test(NAME web_webkit
         COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/webkit.test.mjs
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
set_tests_properties(web_webkit PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT "KESTRIN_SITE=${SITE}")
