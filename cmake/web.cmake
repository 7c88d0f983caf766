# The game for the browser: WebAssembly from Debian's emscripten, into a
# folder the page is served from (site/ in the build folder).
#   emcmake cmake -S . -B build-web -G Ninja -DKESTRIN_HOST_TOOLS=build/tools
# KESTRIN_HOST_TOOLS: the native build's tools/ folder (emoji_sheet runs there).

set(KESTRIN_HOST_TOOLS "" CACHE PATH "The native build's tools folder (for emoji_sheet)")
if(NOT KESTRIN_HOST_TOOLS OR NOT EXISTS "${KESTRIN_HOST_TOOLS}/emoji_sheet")
  message(FATAL_ERROR "The web build needs the native emoji_sheet tool: build the native tree first and pass "
                      "-DKESTRIN_HOST_TOOLS=<native build>/tools (scripts/web.sh does both)")
endif()
# Debian's python, with its fonttools and brotli (a python earlier on PATH may lack them).
if(EXISTS /usr/bin/python3 AND NOT Python3_EXECUTABLE)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Single-header libraries from Debian, each through a folder of its own (never all of /usr/include).
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/headers)
file(COPY /usr/include/nlohmann DESTINATION ${WEB_HEADERS})
file(GLOB STB_HEADERS /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h /usr/include/stb/stb_vorbis.h)
file(COPY ${STB_HEADERS} DESTINATION ${WEB_HEADERS}/stb)

# Optimised for size: the program is most of a phone's first download.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
# emscripten's optimiser needs node's acorn from Debian at link time.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# WebAssembly's own exceptions: no JavaScript trampoline around every call that
# may throw, which makes the program smaller and its start-up cheaper.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
include_directories(${CMAKE_SOURCE_DIR})
include_directories(SYSTEM ${WEB_HEADERS})

add_library(nlohmann_json INTERFACE)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
add_subdirectory(${CMAKE_SOURCE_DIR}/runtime ${CMAKE_BINARY_DIR}/runtime)

# The game as the desktop builds it, but for the list parser (the browser's own here).
file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
list(REMOVE_ITEM WEB_GAME_SOURCES ${CMAKE_SOURCE_DIR}/game/effects/slideshow_list.cpp)
add_library(kestrin_game STATIC ${WEB_GAME_SOURCES} ${CMAKE_SOURCE_DIR}/platform/web/web_slideshow_list.cpp)
target_link_libraries(kestrin_game PUBLIC kestrin_runtime)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
list(REMOVE_ITEM WEB_SOURCES ${CMAKE_SOURCE_DIR}/platform/web/web_slideshow_list.cpp)
add_library(kestrin_platform_web STATIC ${WEB_SOURCES}
  ${CMAKE_SOURCE_DIR}/platform/cairo/clean_text.cpp
  ${CMAKE_SOURCE_DIR}/platform/posix/store_format.cpp
  ${CMAKE_SOURCE_DIR}/platform/posix/picture_loader_decode.cpp
)
# The placeholder ad layers of the desktop draw with the runtime alone.
file(GLOB DESKTOP_OVERLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/desktop/*.cpp)
list(FILTER DESKTOP_OVERLAY_SOURCES EXCLUDE REGEX ".*/(sdl_[a-z_]*|window_events)\\.cpp$")
target_sources(kestrin_platform_web PRIVATE ${DESKTOP_OVERLAY_SOURCES})
target_link_libraries(kestrin_platform_web PUBLIC kestrin_runtime)
add_subdirectory(${CMAKE_SOURCE_DIR}/journal ${CMAKE_BINARY_DIR}/journal)
# stb is not ours: its warnings are not either.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/stb_library.cpp PROPERTIES COMPILE_OPTIONS "-w")

# The page's folder: the program, the art package, fonts, the emoji sheet, the page's own files.
set(SITE ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${SITE})
file(GLOB_RECURSE ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*)
list(FILTER ART_FILES EXCLUDE REGEX "\\.md$")

file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/web/*.cpp)
add_executable(kestrin ${WEB_APP_SOURCES} ${CMAKE_SOURCE_DIR}/apps/kestrin/object_path.cpp
  ${CMAKE_SOURCE_DIR}/apps/kestrin/house_ad_config.cpp
  ${CMAKE_SOURCE_DIR}/apps/kestrin/build_info.cpp
  # The driver's command language, as the headless program has it.
  ${CMAKE_SOURCE_DIR}/apps/kestrin/driver.cpp
  ${CMAKE_SOURCE_DIR}/apps/kestrin/game_commands.cpp
  ${CMAKE_SOURCE_DIR}/apps/kestrin/inventory_commands.cpp
  ${CMAKE_SOURCE_DIR}/apps/kestrin/language_commands.cpp
  ${CMAKE_SOURCE_DIR}/apps/kestrin/player_commands.cpp)
target_link_libraries(kestrin PRIVATE kestrin_journal kestrin_game kestrin_platform_web)
# The build's id (git commit, clean or dirty), looked at again on every build, as the desktop's.
set(KESTRIN_BUILD_ID_DIR ${CMAKE_BINARY_DIR}/build_id)
add_custom_target(kestrin_build_id
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUT=${KESTRIN_BUILD_ID_DIR}/build_id.h
          -P ${CMAKE_SOURCE_DIR}/cmake/build_id.cmake
  BYPRODUCTS ${KESTRIN_BUILD_ID_DIR}/build_id.h)
add_dependencies(kestrin kestrin_build_id)
target_include_directories(kestrin PRIVATE ${KESTRIN_BUILD_ID_DIR})
set_target_properties(kestrin PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/kestrin_web.js;${ART_FILES}")
add_dependencies(kestrin kestrin_languages)
target_link_options(kestrin PRIVATE
  --js-library ${CMAKE_SOURCE_DIR}/platform/web/kestrin_web.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/art@/art"
  "SHELL:--exclude-file *.md"
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,HEAPU8]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free])
# For profiles of the page (bench/web/long_tasks.mjs with KESTRIN_PROFILE=1): the program's
# function names kept in the build, which makes it larger.
option(KESTRIN_WEB_PROFILE "Keep the program's function names for profiling" OFF)
if(KESTRIN_WEB_PROFILE)
  target_link_options(kestrin PRIVATE --profiling-funcs)
endif()

# Fonts: the desktop's own files, cut down to the characters the game draws
# (the art's and every language's), so text lays out the same; Noto CJK for
# the languages' names and, fetched only in that language, for each CJK one.
set(WEB_FONTS DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold DejaVuSansMono DejaVuSansMono-Bold)
set(FONT_OUTPUTS ${SITE}/fonts/NotoSansCJK-names-Bold.otf)
foreach(language ja zh-Hans)
  list(APPEND FONT_OUTPUTS ${SITE}/fonts/cjk/NotoSansCJK-${language}.otf ${SITE}/fonts/cjk/NotoSansCJK-${language}-Bold.otf)
endforeach()
set(CJK_FONTS /usr/share/fonts/opentype/noto)
set(FONT_SOURCES ${CJK_FONTS}/NotoSansCJK-Regular.ttc ${CJK_FONTS}/NotoSansCJK-Bold.ttc)
foreach(font ${WEB_FONTS})
  list(APPEND FONT_OUTPUTS ${SITE}/fonts/${font}.ttf)
  list(APPEND FONT_SOURCES /usr/share/fonts/truetype/dejavu/${font}.ttf)
endforeach()
file(GLOB PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/*)
add_custom_command(OUTPUT ${FONT_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/font_subsets.py ${CMAKE_SOURCE_DIR}/art
          ${CMAKE_SOURCE_DIR}/platform/web/page /usr/share/fonts/truetype/dejavu ${SITE}/fonts ${KESTRIN_LANG_DIR}
          ${CJK_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/font_subsets.py ${CMAKE_SOURCE_DIR}/tools/texts.py
          ${CMAKE_SOURCE_DIR}/runtime/languages.cpp ${ART_FILES} ${PAGE_FILES} ${FONT_SOURCES} ${KESTRIN_MO_FILES})

# The item icons and every other emoji of the art, drawn by the desktop's
# emoji font into one sheet, with the fonts' ascent and descent; the page gets
# it as lossless WebP (a third smaller than the PNG; the same pixels wherever
# there is ink).
find_program(CWEBP cwebp REQUIRED)
add_custom_command(OUTPUT ${SITE}/emoji.webp ${SITE}/emoji.json
  COMMAND ${KESTRIN_HOST_TOOLS}/emoji_sheet ${CMAKE_SOURCE_DIR}/art ${CMAKE_BINARY_DIR}/emoji.png ${SITE}/emoji.json
  COMMAND ${CWEBP} -quiet -lossless -z 9 ${CMAKE_BINARY_DIR}/emoji.png -o ${SITE}/emoji.webp
  DEPENDS ${KESTRIN_HOST_TOOLS}/emoji_sheet ${ART_FILES})

# The page, its manifest, icons and the offline cache list.
add_custom_command(OUTPUT ${SITE}/sw.js ${SITE}/index.html ${SITE}/icon-192.png
  # The languages' tables (lang/CODE.mo) are files of the site, fetched when a language is first used.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SITE}/lang
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KESTRIN_LANG_DIR} ${SITE}/lang
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web_site.py ${CMAKE_SOURCE_DIR}/platform/web/page ${SITE}
          ${CMAKE_SOURCE_DIR}/art/texts.json
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_site.py ${PAGE_FILES} kestrin ${FONT_OUTPUTS} ${SITE}/emoji.webp
          ${KESTRIN_MO_FILES} ${CMAKE_SOURCE_DIR}/art/texts.json)
add_custom_target(site ALL DEPENDS ${SITE}/sw.js ${SITE}/index.html ${SITE}/icon-192.png)

enable_testing()
include(${CMAKE_SOURCE_DIR}/tests/web/tests.cmake OPTIONAL)
