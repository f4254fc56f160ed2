# Wayland idle protocols: Kibu talks to the compositor on a connection of its own through the
# Wayland client library (Qt 6.4 offers no public way to reach these protocols on its own
# connection). wayland-scanner turns the protocol descriptions into C code at build time; the
# server side is generated too, for the tests' stand-in compositor.
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_check_modules(WaylandClient REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
pkg_check_modules(WaylandServer REQUIRED IMPORTED_TARGET GLOBAL wayland-server)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_package(PlasmaWaylandProtocols REQUIRED)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)

set(KIBU_WAYLAND_PROTOCOLS
  "${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml"
  "${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml"
  # The cards' layer surfaces. No Debian 12 package ships this description: it is kept in the
  # tree under its own permissive licence. Its popup request names xdg_popup, hence xdg-shell.
  "${PROJECT_SOURCE_DIR}/cmake/protocols/wlr-layer-shell-unstable-v1.xml"
  "${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml")
set(KIBU_WAYLAND_OUT "${PROJECT_BINARY_DIR}/wayland_protocols")
file(MAKE_DIRECTORY "${KIBU_WAYLAND_OUT}")
set(protocol_code)
set(server_headers)
foreach(xml IN LISTS KIBU_WAYLAND_PROTOCOLS)
  get_filename_component(name "${xml}" NAME_WE)
  set(base "${KIBU_WAYLAND_OUT}/${name}")
  add_custom_command(
    OUTPUT "${base}-client-protocol.h" "${base}-server-protocol.h" "${base}-protocol.c"
    COMMAND "${WAYLAND_SCANNER}" client-header "${xml}" "${base}-client-protocol.h"
    COMMAND "${WAYLAND_SCANNER}" server-header "${xml}" "${base}-server-protocol.h"
    COMMAND "${WAYLAND_SCANNER}" private-code "${xml}" "${base}-protocol.c"
    DEPENDS "${xml}" VERBATIM)
  list(APPEND protocol_code "${base}-protocol.c" "${base}-client-protocol.h")
  list(APPEND server_headers "${base}-server-protocol.h")
endforeach()

add_library(kibu_wayland_protocols STATIC ${protocol_code})
target_include_directories(kibu_wayland_protocols PUBLIC "${KIBU_WAYLAND_OUT}")
target_link_libraries(kibu_wayland_protocols PUBLIC PkgConfig::WaylandClient)
set_target_properties(kibu_wayland_protocols PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)

# The code that speaks Wayland lives in a module, kibu_wayland, which the program loads only
# under Wayland (src/platform/linux/wayland_support.h): on X11 the Wayland client libraries stay
# out of the process. Its code is a static library of its own, so the tests link it directly.
# The cards' layer surfaces live on Qt's own connection: the public QWaylandClientExtension
# binds the global, and Qt's native interface (a private header of qt6-base-private-dev) hands
# out a window's wl_surface.
find_package(Qt6 REQUIRED COMPONENTS WaylandClient)
add_library(kibu_wayland_code STATIC
  src/modules/wayland/layer_shell_card.cpp src/modules/wayland/layer_shell_card.h
  src/modules/wayland/wayland_idle_reader.cpp src/modules/wayland/wayland_idle_reader.h)
target_include_directories(kibu_wayland_code PUBLIC src)
target_compile_definitions(kibu_wayland_code PUBLIC QT_NO_KEYWORDS)
target_link_libraries(kibu_wayland_code
  PUBLIC kibu_wayland_protocols Qt6::Widgets QCoro6::Core
  PRIVATE Qt6::WaylandClient Qt6::GuiPrivate kibu_warnings)
set_target_properties(kibu_wayland_code PROPERTIES POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

add_library(kibu_wayland MODULE src/modules/wayland/wayland_module.cpp)
target_link_libraries(kibu_wayland PRIVATE kibu_wayland_code kibu_warnings)
# Everything it calls is in the libraries it names: nothing is left for the program to supply.
target_link_options(kibu_wayland PRIVATE "LINKER:--no-undefined")
set_target_properties(kibu_wayland PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
install(TARGETS kibu_wayland LIBRARY DESTINATION "${KIBU_MODULE_DIR}")
add_dependencies(kibu kibu_wayland)

if(TARGET kibu_platform_tests)
  add_custom_target(kibu_wayland_server_headers DEPENDS ${server_headers})
  add_dependencies(kibu_platform_tests kibu_wayland_server_headers kibu_wayland)
  target_link_libraries(kibu_platform_tests PRIVATE kibu_wayland_code PkgConfig::WaylandServer)
endif()
