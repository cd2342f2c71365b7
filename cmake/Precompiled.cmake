# Precompiled headers: one for the libraries and programs, one for the tests, each built once
# and reused by every target compiled with the same flags (cmake/pch/ says what they hold).
# gs_reuse_pch(target GAME|TESTS) gives a target one of them.
#
# The tests' own units are compiled at -Og in the optimised build types: they run a few times
# per build, the game's libraries they drive keep their optimisation, and the optimiser's passes
# were a third of a test unit's compile time. A test unit's header must be built the same way.
#
# gs_batch_units(target): a library's or test program's units are compiled eight at a time, as
# one unit (CMake's unity build): they read the same headers and instantiate the same
# GoogleTest, JSON and container templates, and a batch does that once instead of eight times.
# A file-local name (anonymous namespace, static) is then seen by the rest of its batch: name it
# after what it serves, and keep a helper that several tests need in a small header of their
# folder.
set(GS_TEST_OPTIMISATION $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
if(EMSCRIPTEN)
  # The browser build keeps its units as they were: it is built apart, by its own test.
  function(gs_reuse_pch target kind)
  endfunction()
  function(gs_batch_units target)
  endfunction()
  return()
endif()

# Off, every unit is compiled on its own, as the browser build compiles the libraries' units: the
# sanitizer preset builds so, and finds a unit that compiles only beside its batch mates (an
# include it lacks, a name it takes from another file).
option(GS_BATCH_UNITS "Compile each library's and test program's units in batches" ON)
function(gs_batch_units target)
  if(GS_BATCH_UNITS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

add_library(gs_pch_game OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch/Carrier.cpp)
target_link_libraries(gs_pch_game PRIVATE gs_options glm::glm)
target_precompile_headers(gs_pch_game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch/Game.h)
add_dependencies(gs_pch_game gs_tree_checks)  # a refused tree compiles nothing, not even this

function(gs_reuse_pch target kind)
  if(kind STREQUAL "GAME")
    target_precompile_headers(${target} REUSE_FROM gs_pch_game)
  elseif(kind STREQUAL "TESTS")
    if(NOT TARGET gs_pch_tests)
      find_package(GTest REQUIRED)
      add_library(gs_pch_tests OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch/Carrier.cpp)
      target_link_libraries(gs_pch_tests PRIVATE gs_options glm::glm nlohmann_json::nlohmann_json
                            GTest::gmock)
      target_compile_options(gs_pch_tests PRIVATE ${GS_TEST_OPTIMISATION})
      target_precompile_headers(gs_pch_tests PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch/Tests.h)
      add_dependencies(gs_pch_tests gs_tree_checks)
    endif()
    target_precompile_headers(${target} REUSE_FROM gs_pch_tests)
    target_compile_options(${target} PRIVATE ${GS_TEST_OPTIMISATION})
  else()
    message(FATAL_ERROR "gs_reuse_pch: GAME or TESTS, not ${kind}")
  endif()
endfunction()
