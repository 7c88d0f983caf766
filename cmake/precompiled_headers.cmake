# Precompiled headers (KESTRIN_PCH): every C++ library and program of the
# tree gets one, made from the heavy headers its layer may include, so each
# file no longer parses them itself. Applied after all targets are made, so a
# target or file added anywhere gets it with no edit here.
#
# Layers stay apart: runtime, platform and tools see the runtime's headers
# only; the game, the apps and the suites that link the game see the game's
# root clip; a target that links GoogleTest sees it and GoogleMock.
#
# A precompiled header is seen by every file of its target, so a file that
# forgets one of these includes still compiles here: the plain tree builds
# without them (KESTRIN_PCH off) and catches it.

set(KESTRIN_PCH_COMMON
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <functional> <limits> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <utility> <variant> <vector>
  "${CMAKE_SOURCE_DIR}/runtime/runtime.h")

function(kestrin_precompile_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(sources ${target} SOURCES)
  if(imported OR NOT sources)
    return()
  endif()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  # Only targets of our own layers (not, say, a baseline program that links SDL alone).
  get_target_property(links ${target} LINK_LIBRARIES)
  if(NOT links)
    set(links)
  endif()
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${dir})
  set(ours FALSE)
  if(where MATCHES "^(runtime|platform|game|apps|tests|tools|bench)" )
    set(ours TRUE)
  endif()
  if(NOT ours OR (NOT where MATCHES "^runtime" AND NOT links MATCHES "kestrin_"))
    return()
  endif()
  set(headers ${KESTRIN_PCH_COMMON})
  if(where MATCHES "^(game|apps)" OR links MATCHES "kestrin_(game|app)(;|$)")
    list(APPEND headers "${CMAKE_SOURCE_DIR}/game/shell/ads.h")
  endif()
  if(links MATCHES "GTest::")
    list(APPEND headers <gmock/gmock.h> <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(kestrin_precompile_directory dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    kestrin_precompile_target(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kestrin_precompile_directory(${sub})
  endforeach()
endfunction()
