# Checks of the whole tree that run as a step of the build, before anything compiles: the
# includes against the layers (scripts/check-layers.sh, which resolves every spelling, "../"
# included, where the include roots alone let a relative include through), and the markers an
# unfinished merge leaves (scripts/check-conflict-markers.sh). A finding fails the build. The
# step reruns when a file of the tree or the layer table changes.
set(_tree_entries "")
file(GLOB _top RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*)
foreach(entry IN LISTS _top)
  if(entry MATCHES "^(\\.git|build|build-.*)$")
    continue()
  endif()
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${entry})
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${CMAKE_SOURCE_DIR}/${entry}/*)
    list(FILTER _files EXCLUDE REGEX "/node_modules/")
    list(APPEND _tree_entries ${_files})
  else()
    list(APPEND _tree_entries ${CMAKE_SOURCE_DIR}/${entry})
  endif()
endforeach()

set(_stamp ${CMAKE_BINARY_DIR}/checks/tree.stamp)
add_custom_command(OUTPUT ${_stamp}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/layers/allowed.txt
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-conflict-markers.sh ${CMAKE_SOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
  DEPENDS ${_tree_entries} ${CMAKE_BINARY_DIR}/layers/allowed.txt
  COMMENT "Checking the includes against the layers and the tree for conflict markers"
  VERBATIM)
add_custom_target(gs_tree_checks ALL DEPENDS ${_stamp})
