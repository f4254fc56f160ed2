# The installed application and its Debian package. `cmake --install` lays out the binary, the
# menu entry, the hicolor icons (drawn by the asset generator), the AppStream metadata and the
# licence files; `cpack -G DEB` (./dev.sh package) wraps the same layout in a .deb whose
# dependencies dpkg-shlibdeps reads from the binary.

include(GNUInstallDirs)

set(KIBU_APP_ID "app.kibu.Kibu")
# The date of this version, for the AppStream release entry and the Debian changelog.
set(KIBU_RELEASE_DATE "2026-12-15")
set(KIBU_DEB_RELEASE "1")
set(KIBU_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging/linux")
set(KIBU_PACKAGING_OUT "${PROJECT_BINARY_DIR}/packaging")

install(FILES "${KIBU_PACKAGING_DIR}/${KIBU_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${KIBU_PACKAGING_DIR}/${KIBU_APP_ID}.metainfo.xml"
  "${KIBU_PACKAGING_OUT}/${KIBU_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${KIBU_PACKAGING_OUT}/${KIBU_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The asset generator draws them during the build (cmake/assets.cmake).
install(DIRECTORY "${KIBU_ASSET_DIR}/icons/hicolor"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${KIBU_PACKAGING_DIR}/copyright"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kibu")

# Debian wants a compressed changelog without a timestamp in the gzip header.
set(KIBU_DEB_VERSION "${PROJECT_VERSION}-${KIBU_DEB_RELEASE}")
execute_process(COMMAND date -u -d "${KIBU_RELEASE_DATE} 12:00" -R
  OUTPUT_VARIABLE KIBU_DEB_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file("${KIBU_PACKAGING_DIR}/changelog.in" "${KIBU_PACKAGING_OUT}/changelog.Debian" @ONLY)
find_program(KIBU_GZIP gzip)
if(KIBU_GZIP)
  add_custom_command(OUTPUT "${KIBU_PACKAGING_OUT}/changelog.Debian.gz"
    COMMAND "${KIBU_GZIP}" -9 -n -c "${KIBU_PACKAGING_OUT}/changelog.Debian"
            > "${KIBU_PACKAGING_OUT}/changelog.Debian.gz"
    DEPENDS "${KIBU_PACKAGING_OUT}/changelog.Debian")
  add_custom_target(kibu_changelog ALL DEPENDS "${KIBU_PACKAGING_OUT}/changelog.Debian.gz")
  # Installing Kibu needs it, also when only the program was built.
  add_dependencies(kibu kibu_changelog)
  install(FILES "${KIBU_PACKAGING_OUT}/changelog.Debian.gz"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kibu")
endif()

# The manual page (compressed, as Debian wants it) and the bash completion of the command line.
configure_file("${KIBU_PACKAGING_DIR}/kibu.1.in" "${KIBU_PACKAGING_OUT}/kibu.1" @ONLY)
install(FILES "${KIBU_PACKAGING_DIR}/kibu.bash-completion"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME kibu)
if(KIBU_GZIP)
  add_custom_command(OUTPUT "${KIBU_PACKAGING_OUT}/kibu.1.gz"
    COMMAND "${KIBU_GZIP}" -9 -n -c "${KIBU_PACKAGING_OUT}/kibu.1" > "${KIBU_PACKAGING_OUT}/kibu.1.gz"
    DEPENDS "${KIBU_PACKAGING_OUT}/kibu.1")
  add_custom_target(kibu_manual ALL DEPENDS "${KIBU_PACKAGING_OUT}/kibu.1.gz")
  add_dependencies(kibu kibu_manual)
  install(FILES "${KIBU_PACKAGING_OUT}/kibu.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
else()
  install(FILES "${KIBU_PACKAGING_OUT}/kibu.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

set(CPACK_PACKAGE_NAME "kibu")
set(CPACK_PACKAGE_VENDOR "The Kibu developers")
set(CPACK_PACKAGE_CONTACT "The Kibu developers <hello@kibu.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desk companion that reminds you to take stretch breaks")
set(CPACK_PACKAGE_DESCRIPTION
  "Kibu lives in the system tray. A work timer counts a focus period down,\n\
a heads-up card warns a minute before the break, and then a stretch break\n\
covers every screen with a pixel-art companion and a few short exercises.\n\
It keeps daily statistics and streaks, reminds you to drink water, pauses\n\
while you are away and holds breaks during calls. Everything stays on\n\
your machine.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KIBU_SITE_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${KIBU_DEB_RELEASE}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the binary does not name them: Qt's Wayland platform, Qt's own texts
# in the user's language (its dialogs' buttons), and a font with Chinese glyphs for the
# Chinese texts (DM Sans has none; the desktop's fallback takes them from it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei")
# The tests and benchmarks are not part of the application.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
