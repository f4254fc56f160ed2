# The look's build inputs: the DM Sans font embedded as a Qt resource, and the gallery command.

# The font comes from the pinned npm package (package.json); `npm install` fetches it.
set(KIBU_FONT_PACKAGE "${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/dm-sans")
set(KIBU_FONT_FILES
  "${KIBU_FONT_PACKAGE}/400Regular/DMSans_400Regular.ttf"
  "${KIBU_FONT_PACKAGE}/500Medium/DMSans_500Medium.ttf"
  "${KIBU_FONT_PACKAGE}/600SemiBold/DMSans_600SemiBold.ttf"
  "${KIBU_FONT_PACKAGE}/700Bold/DMSans_700Bold.ttf")
set(KIBU_FONT_LICENSE "${KIBU_FONT_PACKAGE}/LICENSE_FONT")
foreach(file IN LISTS KIBU_FONT_FILES KIBU_FONT_LICENSE)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR
      "The DM Sans font is missing (${file}).\n"
      "Run the set-up from the README first; in the source folder: "
      "npm install --no-audit --no-fund --ignore-scripts")
  endif()
endforeach()

set(font_aliases)
foreach(file IN LISTS KIBU_FONT_FILES)
  get_filename_component(name "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
endforeach()
set_source_files_properties("${KIBU_FONT_LICENSE}" PROPERTIES QT_RESOURCE_ALIAS "DMSans-OFL.txt")
# Stored uncompressed: the fonts are then read in place from the program's own pages rather than
# unpacked into a heap copy that stays for good.
qt_add_resources(kibu_ui kibu_fonts PREFIX "/fonts" FILES ${KIBU_FONT_FILES} ${KIBU_FONT_LICENSE}
  OPTIONS --no-compress)

include(GNUInstallDirs)
install(FILES "${KIBU_FONT_LICENSE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kibu"
  RENAME "DMSans-OFL.txt")

# kibu-gallery [--language CODE] OUT_DIR: every control and screen in both palettes as PNG files,
# for review; with a language, the screens in that language.
file(GLOB KIBU_GALLERY_SOURCES CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/tools/gallery/*.cpp" "${PROJECT_SOURCE_DIR}/tools/gallery/*.h")
add_executable(kibu-gallery ${KIBU_GALLERY_SOURCES})
target_link_libraries(kibu-gallery PRIVATE kibu_ui kibu_platform kibu_warnings)
