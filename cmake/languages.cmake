# The languages: each po/CODE.po is checked by gettext's msgfmt (a file that
# does not parse stops the build with its file and line) and compiled into
# ${KESTRIN_LANG_DIR}/CODE.mo, which the game reads at start.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB KESTRIN_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(KESTRIN_LANG_DIR ${CMAKE_BINARY_DIR}/lang)
file(MAKE_DIRECTORY ${KESTRIN_LANG_DIR})
set(KESTRIN_MO_FILES)
foreach(po ${KESTRIN_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  set(mo ${KESTRIN_LANG_DIR}/${code}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Checking and compiling po/${code}.po"
    VERBATIM)
  list(APPEND KESTRIN_MO_FILES ${mo})
endforeach()
add_custom_target(kestrin_languages ALL DEPENDS ${KESTRIN_MO_FILES})
