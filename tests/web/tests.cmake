# The browser tests: Debian's chromium through playwright-core (tests/web/node_modules,
# installed by scripts/setup.sh), against the site this build made.
add_test(NAME web_browser
         COMMAND node --test ${CMAKE_SOURCE_DIR}/tests/web/game.test.mjs
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
set_tests_properties(web_browser PROPERTIES ENVIRONMENT "KESTRIN_SITE=${SITE}" TIMEOUT 600)
