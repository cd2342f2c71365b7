# Where the fonts are: the system's DejaVu on the desktop; in the web build, the page's
# preloaded data holds the same files at this path.
set(GS_FONT_DIR /usr/share/fonts/truetype/dejavu)

# Shared compile settings for every target of the project.
add_library(gs_options INTERFACE)
target_compile_options(gs_options INTERFACE -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers)
target_include_directories(gs_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(gs_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
if(GS_SANITIZE)
  target_compile_options(gs_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(gs_options INTERFACE -fsanitize=address,undefined)
endif()

# gs_library(name SOURCES... DEPS ...): one static library per folder.
function(gs_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC gs_options ${ARG_DEPS})
endfunction()

# gs_test(name SOURCES... DEPS ...): a GoogleTest program registered with CTest.
function(gs_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE gs_options gs_test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "GS_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
