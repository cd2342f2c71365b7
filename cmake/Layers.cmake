# The layers, as the compiler sees them. Each library's sources find headers only through an
# include root of its own (build/layers/<library>/), which holds links to the folders it may
# include: its own and those below it. A header of a higher layer is not there; a relative
# include ("../flow/X.h") finds it beside the file all the same, which is why the build also
# runs scripts/check-layers.sh over this table before it compiles anything (cmake/Checks.cmake).
# docs/architecture.md gives the order.
#
# The engine's sub-layers, lowest first: math, core, tween, physics, render, ui, services,
# platform. The game's: util, toolkit, then board, then economy and opponent, then flow, then
# feedback, then ui; kit sits above toolkit and below ui. content, app, the tests, benchmarks
# and fuzz targets see the whole tree.
set(_engine_low engine/core engine/math)
set(_engine_all engine/math engine/core engine/tween engine/physics engine/render engine/ui
    engine/services engine/platform)
set(_base util toolkit ${_engine_all})

set(GS_LAYER_engine_math engine/math)
set(GS_LAYER_engine_core ${_engine_low})
set(GS_LAYER_engine_tween engine/tween ${_engine_low})
set(GS_LAYER_engine_physics engine/physics ${_engine_low})
set(GS_LAYER_engine_render_camera engine/render ${_engine_low})
set(GS_LAYER_engine_render engine/render engine/tween ${_engine_low})
set(GS_LAYER_engine_ui engine/ui engine/render engine/tween ${_engine_low})
set(GS_LAYER_engine_ui_render ${GS_LAYER_engine_ui})
set(GS_LAYER_engine_services engine/services ${_engine_low})
set(GS_LAYER_engine_platform ${_engine_all})
set(GS_LAYER_engine_platform_sdl ${_engine_all})
set(GS_LAYER_engine_platform_html5 ${_engine_all})
set(GS_LAYER_util util ${_engine_all})
set(GS_LAYER_toolkit toolkit util ${_engine_low})
set(GS_LAYER_toolkit_progress_bars ${_base})
set(GS_LAYER_toolkit_state_machine_example ${_base})
set(GS_LAYER_kit kit ${_base})
set(GS_LAYER_board board ${_base})
set(GS_LAYER_economy economy board ${_base})
set(GS_LAYER_opponent opponent board ${_base})
set(GS_LAYER_flow flow economy opponent board ${_base})
set(GS_LAYER_feedback feedback flow economy opponent board ${_base})
set(GS_LAYER_ui ui kit feedback flow economy opponent board ${_base})

# The same table for scripts/check-layers.sh, by folder: "folder may-include..." per line (the
# first folder of each entry is the library's own; libraries sharing a folder share a line). A
# library whose list does not start with its own folder names that folder here.
foreach(platform IN ITEMS engine_platform engine_platform_sdl engine_platform_html5)
  set(GS_LAYER_FOLDER_${platform} engine/platform)
endforeach()
set(GS_LAYER_FOLDER_toolkit_progress_bars toolkit/ProgressBars)
set(GS_LAYER_FOLDER_toolkit_state_machine_example toolkit/StateMachineExample)
set(_table "")
foreach(variable IN ITEMS engine_math engine_core engine_tween engine_physics engine_render_camera
        engine_render engine_ui engine_ui_render engine_services engine_platform
        engine_platform_sdl engine_platform_html5 util toolkit toolkit_progress_bars toolkit_state_machine_example kit
        board economy opponent flow feedback ui)
  list(JOIN GS_LAYER_${variable} " " line)
  if(DEFINED GS_LAYER_FOLDER_${variable})
    set(line "${GS_LAYER_FOLDER_${variable}} ${line}")
  endif()
  string(APPEND _table "${line}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/layers/allowed.txt "${_table}")

# gs_layer_root(target): gives `target` its include root when the table names it; a library
# the table does not name (content) sees the whole tree.
function(gs_layer_root target)
  if(NOT DEFINED GS_LAYER_${target})
    target_link_libraries(${target} PUBLIC gs_source_root)
    return()
  endif()
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})  # the links only: a link to a folder goes, its folder stays
  foreach(folder IN LISTS GS_LAYER_${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  # Private: a library above sees its own root, which holds everything this one may see.
  target_include_directories(${target} PRIVATE ${root})
endfunction()
