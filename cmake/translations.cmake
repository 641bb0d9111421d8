# Translation catalogues. Included from src/CMakeLists.txt after vantrel-gui.
#
#   src/resources/translations/catalogue.txt   the one table (context, source, English, Chinese)
#     -> vantrel-tsgen                          ch.ts and en.ts in the build tree
#     -> lrelease                               ch.qm and en.qm
#     -> rcc                                    ":/translations/ch.qm", ":/translations/en.qm" (zlib)
#
# The compiled resource is an object library whose objects every user of
# vantrel-gui links directly: resources in a static library are otherwise
# dropped by the linker, since nothing refers to them by symbol.

set(VANTREL_TR_SOURCE_DIR ${CMAKE_SOURCE_DIR}/src/resources/translations)
set(VANTREL_TR_TABLE ${VANTREL_TR_SOURCE_DIR}/catalogue.txt)
set(VANTREL_TR_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${VANTREL_TR_BUILD_DIR})

# Host tool that writes the two .ts sources from the table.
add_executable(vantrel-tsgen ${VANTREL_TR_SOURCE_DIR}/tsgen.cpp ${VANTREL_TR_SOURCE_DIR}/cataloguetable.h)
target_link_libraries(vantrel-tsgen PRIVATE Qt5::Core)
target_compile_options(vantrel-tsgen PRIVATE ${VANTREL_WARNINGS})
set_target_properties(vantrel-tsgen PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

add_custom_command(
  OUTPUT ${VANTREL_TR_BUILD_DIR}/ch.ts ${VANTREL_TR_BUILD_DIR}/en.ts
  COMMAND vantrel-tsgen ${VANTREL_TR_TABLE} ${VANTREL_TR_BUILD_DIR}/ch.ts ${VANTREL_TR_BUILD_DIR}/en.ts
  DEPENDS vantrel-tsgen ${VANTREL_TR_TABLE}
  COMMENT "Generating the translation sources from catalogue.txt"
  VERBATIM)

foreach(lang ch en)
  add_custom_command(
    OUTPUT ${VANTREL_TR_BUILD_DIR}/${lang}.qm
    COMMAND Qt5::lrelease -silent ${VANTREL_TR_BUILD_DIR}/${lang}.ts -qm ${VANTREL_TR_BUILD_DIR}/${lang}.qm
    DEPENDS ${VANTREL_TR_BUILD_DIR}/${lang}.ts
    COMMENT "Compiling the ${lang} translation catalogue"
    VERBATIM)
endforeach()

# zlib is named explicitly: rcc would otherwise choose zstd where it has it, and
# its default threshold would leave files uncompressed that shrink too little.
set(VANTREL_TR_QRC ${VANTREL_TR_BUILD_DIR}/translations.qrc)
set(_tr_qrc "<RCC>\n    <qresource prefix=\"/translations\">\n")
foreach(lang ch en)
  string(APPEND _tr_qrc "        <file alias=\"${lang}.qm\" compression-algorithm=\"zlib\" compress=\"9\" threshold=\"0\">"
                        "${VANTREL_TR_BUILD_DIR}/${lang}.qm</file>\n")
endforeach()
string(APPEND _tr_qrc "    </qresource>\n</RCC>\n")
# Written through a copy so that re-running CMake does not touch an unchanged file.
file(WRITE ${VANTREL_TR_QRC}.in "${_tr_qrc}")
configure_file(${VANTREL_TR_QRC}.in ${VANTREL_TR_QRC} COPYONLY)

qt5_add_resources(VANTREL_TR_RCC_SOURCES ${VANTREL_TR_QRC})
add_library(vantrel-translations OBJECT ${VANTREL_TR_RCC_SOURCES})
target_link_libraries(vantrel-translations PRIVATE Qt5::Core)
set_target_properties(vantrel-translations PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

target_sources(vantrel-gui INTERFACE $<TARGET_OBJECTS:vantrel-translations>)
add_dependencies(vantrel-gui vantrel-translations)

