# The engine, the toolkit and the kit as an installed CMake package, for another project:
#
#   find_package(GridSiege CONFIG REQUIRED COMPONENTS engine toolkit kit)
#   target_link_libraries(my_game PRIVATE GridSiege::kit)
#
# Each component is one target (GridSiege::engine, GridSiege::toolkit, GridSiege::kit) over the
# static libraries of its layers, with the headers under include/gridsiege/ (included as in this
# tree: "kit/input/JoystickControl.h") and the libraries those need found by the package's
# config file. A component brings the ones below it: kit the toolkit, the toolkit the engine.
# Installed as the `development` component, which the Debian package of the game leaves out.
include(CMakePackageConfigHelpers)

set(GS_PACKAGE_COMPONENTS engine toolkit kit)
set(GS_PACKAGE_engine_LIBRARIES engine_math engine_core engine_tween engine_physics
    engine_render_camera engine_render engine_ui engine_ui_render engine_services engine_platform
    engine_platform_sdl)
set(GS_PACKAGE_engine_FOLDERS engine)
set(GS_PACKAGE_engine_BELOW "")
set(GS_PACKAGE_toolkit_LIBRARIES util toolkit toolkit_progress_bars)
set(GS_PACKAGE_toolkit_FOLDERS util toolkit)
set(GS_PACKAGE_toolkit_BELOW gs_package_engine)
set(GS_PACKAGE_kit_LIBRARIES kit)
set(GS_PACKAGE_kit_FOLDERS kit)
set(GS_PACKAGE_kit_BELOW gs_package_toolkit)

set(GS_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/GridSiege)
foreach(component IN LISTS GS_PACKAGE_COMPONENTS)
  add_library(gs_package_${component} INTERFACE)
  set_target_properties(gs_package_${component} PROPERTIES EXPORT_NAME ${component})
  target_link_libraries(gs_package_${component} INTERFACE ${GS_PACKAGE_${component}_LIBRARIES}
                        ${GS_PACKAGE_${component}_BELOW})
  # lib/libgridsiege_util.a rather than a libutil.a beside the C library's own; the layers'
  # libraries export as GridSiege::layer_<name>, leaving GridSiege::toolkit and GridSiege::kit
  # to the components.
  foreach(library IN LISTS GS_PACKAGE_${component}_LIBRARIES)
    set_target_properties(${library} PROPERTIES OUTPUT_NAME gridsiege_${library} EXPORT_NAME layer_${library})
  endforeach()
  set(targets gs_package_${component} ${GS_PACKAGE_${component}_LIBRARIES})
  if(component STREQUAL "engine")
    list(APPEND targets gs_abi)
  endif()
  install(TARGETS ${targets} EXPORT GridSiege_${component}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(EXPORT GridSiege_${component} NAMESPACE GridSiege:: DESTINATION ${GS_PACKAGE_DIR}
          FILE GridSiege-${component}-targets.cmake COMPONENT development)
  foreach(folder IN LISTS GS_PACKAGE_${component}_FOLDERS)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gridsiege/${folder}
            COMPONENT development FILES_MATCHING PATTERN "*.h")
  endforeach()
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/GridSiegeConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/GridSiegeConfig.cmake INSTALL_DESTINATION ${GS_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/GridSiegeConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/GridSiegeConfig.cmake
              ${CMAKE_BINARY_DIR}/package/GridSiegeConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/GridSiegeStb.cmake
        DESTINATION ${GS_PACKAGE_DIR} COMPONENT development)
