# Kibu's texts in other languages: translations/kibu_<language>.ts (Qt Linguist files, refreshed
# from the sources by `./dev.sh translations`), compiled at build time and embedded in kibu_core.
# kibu_en holds only the English plural forms of the source texts.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(KIBU_LANGUAGES en de es fr pt_BR zh_CN)
set(KIBU_TS_FILES)
foreach(language IN LISTS KIBU_LANGUAGES)
  list(APPEND KIBU_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/kibu_${language}.ts)
endforeach()
qt_add_lrelease(kibu_core TS_FILES ${KIBU_TS_FILES} QM_FILES_OUTPUT_VARIABLE KIBU_QM_FILES
  LRELEASE_OPTIONS -silent)
qt_add_resources(kibu_core kibu_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${KIBU_QM_FILES})

# The texts the sources hold now, extracted afresh on every build that changes a source: the
# translations test holds each shipped language against it.
set(KIBU_SOURCES_TS ${CMAKE_CURRENT_BINARY_DIR}/i18n/kibu_sources.ts)
kibu_sources(KIBU_TRANSLATED_SOURCES src/*.cpp src/*.h)
add_custom_command(OUTPUT ${KIBU_SOURCES_TS}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KIBU_SOURCES_TS}
  COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${CMAKE_CURRENT_SOURCE_DIR}/src
          -ts ${KIBU_SOURCES_TS}
  DEPENDS ${KIBU_TRANSLATED_SOURCES}
  COMMENT "Extracting the texts of the sources"
  VERBATIM)
add_custom_target(kibu_sources_ts DEPENDS ${KIBU_SOURCES_TS})
