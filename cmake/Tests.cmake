include(GoogleTest)
# The tests' display says which processes are its clients.
pkg_check_modules(XRes REQUIRED IMPORTED_TARGET xres)

sources_in(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/(fuzz|soak)/")
add_executable(orchard-tests ${test_sources})
target_include_directories(orchard-tests PRIVATE tests)
target_precompile_headers(orchard-tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
# Optimising test bodies costs far more build time than it saves.
target_compile_options(orchard-tests PRIVATE -O0)
target_link_libraries(orchard-tests PRIVATE engine server game content_tools drive_tools GTest::gtest GTest::gmock
                      PkgConfig::Httplib PkgConfig::Rsvg PkgConfig::X11 PkgConfig::XRes)
# ctest runs each test in a process of its own; the binary also runs whole, as each test starts from a clean game.
gtest_discover_tests(orchard-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES TIMEOUT 600)
# Each is labelled with its folder under tests/ once they are listed (cmake/LabelTests.cmake).
file(WRITE ${CMAKE_BINARY_DIR}/label-tests.cmake
     "set(label_root \"${CMAKE_SOURCE_DIR}/tests\")\nset(label_sources \"${test_sources}\")\n"
     "include(\"${CMAKE_SOURCE_DIR}/cmake/LabelTests.cmake\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/label-tests.cmake)

sources_in(bench_sources bench)
if(bench_sources)
    add_executable(orchard-bench EXCLUDE_FROM_ALL ${bench_sources} tests/support/TestLevel.cpp tests/support/OddServer.cpp
                   tests/support/Relay.cpp tests/support/ForgingServer.cpp tests/support/Waits.cpp)
    target_include_directories(orchard-bench PRIVATE tests)
    target_link_libraries(orchard-bench PRIVATE engine server game drive_tools benchmark::benchmark PkgConfig::Gles)
endif()

# Every driver script under tests/journeys is a test, labelled "journey" and with the folders of src/ that its
# "# Labels:" line names, those of the screens it comes to.
file(GLOB_RECURSE journeys CONFIGURE_DEPENDS tests/journeys/*.drive)
foreach(journey ${journeys})
    get_filename_component(name ${journey} NAME_WE)
    file(STRINGS ${journey} labels_line REGEX "^# Labels: " LIMIT_COUNT 1)
    if(NOT labels_line)
        message(FATAL_ERROR "${journey} has no \"# Labels:\" line naming the folders that it comes to")
    endif()
    string(REPLACE "# Labels: " "" labels "${labels_line}")
    separate_arguments(labels)
    add_test(NAME Journey.${name} COMMAND orchard-drive journey ${journey} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(Journey.${name} PROPERTIES TIMEOUT 600 LABELS "journey;${labels}")
endforeach()
# The screens' controls are shared out among parts that run side by side; more parts when one takes over ten seconds.
# Each part runs two games at once.
set(control_parts 16)
foreach(part RANGE 1 ${control_parts})
    add_test(NAME Journey.controls.${part}
             COMMAND orchard-drive controls tests/journeys/screens.controls --part ${part}/${control_parts} --jobs 2
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(Journey.controls.${part} PROPERTIES TIMEOUT 600 PROCESSORS 2 LABELS "journey;controls")
endforeach()

# So is every level: the bot must win it with the seed in its notes, whose counts must lie in its band. Those below are
# also played as `balance` plays them, which must give exactly the counts in their notes: one of each kind, one with
# kinder colours, a puzzle, and the first of each other set. Playing every level so takes some twenty minutes of CPU;
# `./check soak levels` does it.
set(measured_levels main/1 main/11 main/12 main/20 main/31 bar/1 jigsaw/1)
file(GLOB level_notes CONFIGURE_DEPENDS content/levels/*/*/notes.md)
foreach(notes ${level_notes})
    string(REGEX MATCH "([^/]+)/([^/]+)/notes.md$" matched ${notes})
    set(name Level.${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
    if("${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" IN_LIST measured_levels)
        add_test(NAME ${name} COMMAND orchard-drive prove --set ${CMAKE_MATCH_1} --levels ${CMAKE_MATCH_2} --measure
                                      --jobs 3)
        set_tests_properties(${name} PROPERTIES TIMEOUT 600 PROCESSORS 3 LABELS levels)
    else()
        add_test(NAME ${name} COMMAND orchard-drive prove --set ${CMAKE_MATCH_1} --levels ${CMAKE_MATCH_2})
        set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS levels)
    endif()
endforeach()
# docs/LEVELS.md and its plot are made from those notes.
add_test(NAME Levels.report COMMAND orchard-drive report --check)
set_tests_properties(Levels.report PROPERTIES LABELS levels)

# The driver's --verbose prints the lines below warnings too; without it they stay quiet.
add_test(NAME Driver.verbose COMMAND sh -c "echo 'wait 0.2' | \"$<TARGET_FILE:orchard-drive>\" --verbose - 2>&1")
set_tests_properties(Driver.verbose PROPERTIES PASS_REGULAR_EXPRESSION "(^|\n)info: " LABELS drive)
add_test(NAME Driver.quiet COMMAND sh -c "echo 'wait 0.2' | \"$<TARGET_FILE:orchard-drive>\" - 2>&1")
set_tests_properties(Driver.quiet PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)info: " LABELS drive)
