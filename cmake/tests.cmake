# One test program per module: tests/game/actors is `test-game-actors`, linked with its layer and those below.

vostrel_precompile(precompiled-tests tests/support/game_test.h)
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test-support OBJECT ${support_sources})
target_include_directories(test-support PUBLIC tests)
target_include_directories(precompiled-tests PRIVATE tests)
target_link_libraries(test-support PUBLIC GTest::gmock_main)
target_link_libraries(precompiled-tests PRIVATE GTest::gmock_main)
target_precompile_headers(test-support REUSE_FROM precompiled-tests)
add_custom_target(unit-tests)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "^tests/(support|fuzz|drive|sanitizers)/")
foreach(source IN LISTS test_sources)
  vostrel_module_of(${source} module)
  string(REGEX MATCH "^[^-]+" layer ${module})
  if(module STREQUAL "framework-core")
    set(layer game)  # It opens shipped popups, whose frame joins the game's queue.
  endif()
  if(NOT TARGET test-${module})
    add_executable(test-${module})
    target_link_libraries(test-${module} PRIVATE layer-${layer} test-support)
    target_precompile_headers(test-${module} REUSE_FROM precompiled-tests)
    add_dependencies(test-${module} baked-content)
    add_dependencies(unit-tests test-${module})
    add_test(NAME ${module} COMMAND test-${module} --gtest_brief=1)
    set_tests_properties(${module} PROPERTIES LABELS unit TIMEOUT 600)
  endif()
  target_sources(test-${module} PRIVATE ${source})
endforeach()

# The driver's tests play the whole game through its own code.
file(GLOB drive_test_sources CONFIGURE_DEPENDS tests/drive/*.cpp)
add_executable(test-drive ${drive_test_sources} ${drive_sources})
target_link_libraries(test-drive PRIVATE layer-app test-support PkgConfig::httplib)
target_include_directories(test-drive PRIVATE tools)
target_precompile_headers(test-drive REUSE_FROM precompiled-tests)
add_dependencies(test-drive baked-content)
add_dependencies(unit-tests test-drive)
add_test(NAME drive COMMAND test-drive --gtest_brief=1)
set_tests_properties(drive PROPERTIES LABELS unit TIMEOUT 600)

# The leak checker's own scan, of the thread-locals of a library that no program links.
if(VOSTREL_SANITIZERS MATCHES "address")
  add_library(late-thread-locals MODULE tests/sanitizers/late_thread_locals.cpp)
  add_executable(test-sanitizers tests/sanitizers/leak_checker.cpp)
  target_link_libraries(test-sanitizers PRIVATE GTest::gtest_main)
  target_compile_definitions(test-sanitizers PRIVATE LATE_THREAD_LOCALS="$<TARGET_FILE:late-thread-locals>")
  add_dependencies(test-sanitizers late-thread-locals)
  add_dependencies(unit-tests test-sanitizers)
  add_test(NAME sanitizers COMMAND test-sanitizers --gtest_brief=1)
  set_tests_properties(sanitizers PROPERTIES LABELS unit TIMEOUT 600)
endif()

# The window's test stands in for a window manager.
target_link_libraries(test-engine-platform PRIVATE X11)

# The loopback data server, which the driver serves too.
foreach(target test-services-files test-crosspromo)
  target_link_libraries(${target} PRIVATE PkgConfig::httplib)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
endforeach()

# These also run under ThreadSanitizer.
add_custom_target(threaded-tests)
foreach(module engine-async services-ads services-files services-fileservice)
  add_dependencies(threaded-tests test-${module})
  set_property(TEST ${module} APPEND PROPERTY LABELS threaded)
endforeach()
# Saves are written on a thread of the pool. The window's tests stay out: the X and software OpenGL libraries that they
# draw with can't be seen into, and are reported wrongly.
add_dependencies(threaded-tests test-engine-platform)
add_test(NAME engine-platform-saving COMMAND test-engine-platform --gtest_brief=1 --gtest_filter=StorageTest.*)
set_tests_properties(engine-platform-saving PROPERTIES LABELS threaded TIMEOUT 600)

# Scripts start the programs themselves; in a cross build they are handed starters that go through the emulator.
function(vostrel_started_by_scripts target result)
  set(program $<TARGET_FILE:${target}>)
  if(CMAKE_CROSSCOMPILING)
    set(program ${CMAKE_BINARY_DIR}/bin/${target}-emulated)
    file(WRITE ${program} "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} ${CMAKE_BINARY_DIR}/bin/${target} \"$@\"\n")
    file(CHMOD ${program} FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
         WORLD_EXECUTE)
  endif()
  set(${result} ${program} PARENT_SCOPE)
endfunction()
vostrel_started_by_scripts(vostrel-drive script_drive)
vostrel_started_by_scripts(vostrel-content-check script_check)

if(TARGET vostrel-content-check)
  add_test(NAME content COMMAND vostrel-content-check)
  # A station's description names the keys that its bases give it, with their marks.
  add_test(NAME describe COMMAND vostrel-content-check --describe Bed)
  # Each mistake in the texts is named by its language file and key: a gap, a stray key, a text too long for its box.
  add_test(NAME texts COMMAND ${CMAKE_SOURCE_DIR}/tests/texts/run ${script_check})
  set_tests_properties(content describe texts PROPERTIES LABELS game)
  set_tests_properties(describe PROPERTIES PASS_REGULAR_EXPRESSION "_socket: Ref<[^>]+> \\[Required, FromChildren\\]")
endif()

# The emulator of a cross build runs the game many times slower.
set(game_timeout 600)
if(CMAKE_CROSSCOMPILING)
  set(game_timeout 3600)
endif()

# Screenshots that scenarios take land in the build's `screenshots` folder.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/scenarios/*.scenario)
foreach(scenario IN LISTS scenarios)
  add_test(NAME ${scenario} COMMAND vostrel-drive ${CMAKE_SOURCE_DIR}/tests/${scenario}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
  set_tests_properties(${scenario} PROPERTIES LABELS game TIMEOUT ${game_timeout})
endforeach()

add_test(NAME kills COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/run ${script_drive} 5)
add_test(NAME full-disk COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/run ${script_drive} 5 full)
add_test(NAME nearly-full-disk COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/run ${script_drive} 5 nearly)
add_test(NAME monkey COMMAND ${CMAKE_SOURCE_DIR}/tests/monkey/run ${script_drive} 60 4 2
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
# The data folders of earlier builds still load, and a seed gives one run.
add_test(NAME saves COMMAND ${CMAKE_SOURCE_DIR}/tests/saves/run ${script_drive})
add_test(NAME seeds COMMAND ${CMAKE_SOURCE_DIR}/tests/seeds/run ${script_drive} 60 1 2 3 4
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
# Every popup, view and scene with a text, once in each language, with a screenshot of each.
add_test(NAME languages COMMAND ${CMAKE_SOURCE_DIR}/tests/languages/run ${script_drive}
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
add_test(NAME folder-sync COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/synced ${script_drive} $<TARGET_FILE:slow-sync>)
add_test(NAME half-purchases COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/half_actions ${script_drive}
         $<TARGET_FILE:slow-sync> 5 buy)
add_test(NAME half-pack-openings COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/half_actions ${script_drive}
         $<TARGET_FILE:slow-sync> 5 packs)
add_test(NAME half-wheel-spins COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/half_actions ${script_drive}
         $<TARGET_FILE:slow-sync> 5 wheel)
add_test(NAME half-mini-game-ends COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/half_actions ${script_drive}
         $<TARGET_FILE:slow-sync> 5 minigame)
add_test(NAME half-level-rewards COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/half_actions ${script_drive}
         $<TARGET_FILE:slow-sync> 5 bubble)
set_tests_properties(kills full-disk nearly-full-disk monkey saves seeds languages folder-sync half-purchases
                     half-pack-openings half-wheel-spins half-mini-game-ends half-level-rewards
                     PROPERTIES LABELS game TIMEOUT ${game_timeout})
