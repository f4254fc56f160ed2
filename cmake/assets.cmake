# The generated assets: the asset generator (tools/asset_gen) draws the companion's sprite
# strips, the tray icons and the chime at build time; rcc embeds them as Qt resources under
# ":/assets/...". The resources reach every program that links kibu_ui.

file(GLOB ASSET_GEN_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/asset_gen/*.cpp ${PROJECT_SOURCE_DIR}/tools/asset_gen/*.h)
add_executable(kibu_asset_gen ${ASSET_GEN_SOURCES}
  # The generator draws exactly what the app's tables list.
  ${PROJECT_SOURCE_DIR}/src/core/assets/sprite_assets.cpp
  ${PROJECT_SOURCE_DIR}/src/core/assets/tray_assets.cpp)
target_include_directories(kibu_asset_gen PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(kibu_asset_gen PRIVATE QT_NO_KEYWORDS)
target_link_libraries(kibu_asset_gen PRIVATE Qt6::Gui kibu_warnings)

set(KIBU_ASSET_DIR ${PROJECT_BINARY_DIR}/generated_assets)
set(KIBU_ASSET_QRC_CPP ${KIBU_ASSET_DIR}/qrc_kibu_assets.cpp)
add_custom_command(
  OUTPUT ${KIBU_ASSET_QRC_CPP}
  COMMAND kibu_asset_gen ${KIBU_ASSET_DIR}
  COMMAND Qt6::rcc --name kibu_assets --output ${KIBU_ASSET_QRC_CPP}
          ${KIBU_ASSET_DIR}/kibu_assets.qrc
  DEPENDS kibu_asset_gen
  COMMENT "Drawing the sprites, tray icons and chime"
  VERBATIM)

# An object library: its resource registration must be linked into each program, which a
# static archive would drop as unreferenced.
add_library(kibu_assets OBJECT ${KIBU_ASSET_QRC_CPP})
target_link_libraries(kibu_assets PRIVATE Qt6::Core)
set_target_properties(kibu_assets PROPERTIES AUTOMOC OFF)
target_sources(kibu_ui INTERFACE $<TARGET_OBJECTS:kibu_assets>)
