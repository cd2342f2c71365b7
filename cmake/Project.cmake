# Where the fonts are: the system's DejaVu on the desktop; in the web build, the page's
# preloaded data holds the same files at this path.
set(GS_FONT_DIR /usr/share/fonts/truetype/dejavu)

include(GNUInstallDirs)  # the install layout: bin/, lib/, include/, share/

# Shared compile settings for every target of the project.
add_library(gs_options INTERFACE)
target_compile_options(gs_options INTERFACE -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers)
# GCC 12 reports string concatenations as out-of-bounds copies (-Warray-bounds, -Wstringop-overflow) depending on
# what was inlined before them, which the precompiled headers change: a known false positive
# of that release, fixed in 13.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(gs_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow)
endif()
# LLVM's linker where the system has it (Debian's lld): the test programs and benchmarks carry
# the whole game with its debug information, and the default linker spent more processor time
# on them than the compiler spent on most libraries.
if(NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld GS_HAS_LLD)
  if(GS_HAS_LLD)
    target_link_options(gs_options INTERFACE -fuse-ld=lld)
  endif()
endif()
# The whole tree on the include path: only for what sits above every layer (content, app,
# tests, benchmarks, fuzz targets); each library has its own root (cmake/Layers.cmake).
add_library(gs_source_root INTERFACE)
target_include_directories(gs_source_root INTERFACE ${CMAKE_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Checks.cmake)
# What every header of the engine, toolkit and kit assumes of the units that include them, the
# game's own or another project's (the installed package exports it as GridSiege::abi): glm's
# vectors with x, y, z, w members only, and C++20.
add_library(gs_abi INTERFACE)
set_target_properties(gs_abi PROPERTIES EXPORT_NAME abi)
target_compile_definitions(gs_abi INTERFACE GLM_FORCE_XYZW_ONLY)
target_compile_features(gs_abi INTERFACE cxx_std_20)
target_link_libraries(gs_options INTERFACE gs_abi)
if(GS_SANITIZE)
  target_compile_options(gs_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(gs_options INTERFACE -fsanitize=address,undefined)
endif()

# gs_library(name [OWN_FLAGS] SOURCES... DEPS ...): one static library per folder. OWN_FLAGS: its
# units get compile flags of their own (definitions that change the system's headers), which the
# shared precompiled header was not built with.
function(gs_library name)
  cmake_parse_arguments(ARG "OWN_FLAGS" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # The warnings and sanitizers are this build's own: a project linking the installed library
  # gets the headers' assumptions (gs_abi) and the dependencies, not our compile flags.
  target_link_libraries(${name} PUBLIC gs_abi ${ARG_DEPS} PRIVATE $<BUILD_INTERFACE:gs_options>)
  target_include_directories(${name} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/gridsiege>)
  if(NOT ARG_OWN_FLAGS)
    gs_reuse_pch(${name} GAME)
  endif()
  gs_batch_units(${name})
  add_dependencies(${name} gs_tree_checks)  # nothing compiles in a tree that fails them
  gs_layer_root(${name})
endfunction()

# gs_test(name [WINDOW] SOURCES... DEPS ...): a GoogleTest program registered with CTest.
# WINDOW: its tests open windows on the display, so they take the "display" lock and run one at
# a time: a window that opens takes the focus from another test's, and the game pauses when it
# loses the focus.
function(gs_test name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE gs_options gs_source_root gs_test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gs_reuse_pch(${name} TESTS)
  gs_batch_units(${name})
  set(properties ENVIRONMENT "GS_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(ARG_WINDOW)
    list(APPEND properties RESOURCE_LOCK display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
