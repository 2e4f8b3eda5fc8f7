# orchard-soak is the driver with the modes of tests/soak and tests/fuzz. `./check soak` runs them at full size.
add_library(fuzz_targets OBJECT tests/fuzz/FuzzTarget.cpp tests/fuzz/FileTargets.cpp tests/fuzz/GameTargets.cpp
            tests/fuzz/Replies.cpp tests/fuzz/ActivityTargets.cpp tests/fuzz/SocialTargets.cpp
            tests/fuzz/ServerTargets.cpp tests/support/Relay.cpp tests/support/OddServer.cpp
            tests/support/ForgingServer.cpp tests/support/FullDisk.cpp tests/support/Waits.cpp)
target_include_directories(fuzz_targets PUBLIC tests tools)

add_executable(orchard-soak src/app/DriveMain.cpp tests/fuzz/Replay.cpp tests/soak/BadFolders.cpp tests/soak/Kills.cpp
               tests/soak/BadReleases.cpp tests/soak/Ledger.cpp tests/soak/Load.cpp tests/soak/Outages.cpp
               tests/soak/Trip.cpp tests/soak/Attacks.cpp tests/soak/FullDisks.cpp tests/soak/LateAnswers.cpp)
target_link_libraries(orchard-soak PRIVATE engine server game drive_tools fuzz_targets)
add_dependencies(orchard-soak bake)

if(ORCHARD_FUZZ)
    add_executable(orchard-fuzz tests/fuzz/LibFuzzer.cpp)
    target_link_options(orchard-fuzz PRIVATE -fsanitize=fuzzer)
    target_link_libraries(orchard-fuzz PRIVATE engine server game drive_tools fuzz_targets)
    add_dependencies(orchard-fuzz bake)
endif()

function(add_soak_sample name)
    add_test(NAME Soak.${name} COMMAND orchard-soak ${ARGN} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(Soak.${name} PROPERTIES TIMEOUT 600 LABELS soak)
endfunction()

foreach(save new middle finished)
    add_soak_sample(monkey.${save} monkey --save ${save} --minutes 8)
endforeach()
# Seeds on which random input once left the home under a cover with no way out.
foreach(game "271828 middle 25" "85026 finished 25" "61032 middle 20" "61008 finished 20" "73000 finished 20"
        "73033 new 20" "885665861 middle 20" "885665838 finished 20" "885665845 finished 20"
        "885665855 finished 20" "573589198 new 20" "682320770 middle 20" "468897868 middle 20")
    separate_arguments(game)
    list(GET game 0 seed)
    list(GET game 1 save)
    list(GET game 2 minutes)
    add_soak_sample(monkey.seed${seed} --seed ${seed} monkey --save ${save} --minutes ${minutes})
endforeach()
# Games that come to the panels of the folders they name, and fail when a hand-over's cover never lapses or a close
# never hides its panel: `ctest -L <folder>` runs them beside that folder's tests.
foreach(game "finished 22 boosters events story" "middle 51 boosters play levelmap" "finished 54 daily"
        "finished 11 daily social store core" "middle 47 events home core levelmap" "finished 27 home" "middle 44 play"
        "finished 56 social" "finished 21 store story")
    separate_arguments(game)
    list(POP_FRONT game save seed)
    add_soak_sample(monkey.${save}${seed} --seed ${seed} monkey --save ${save} --minutes 8)
    set_property(TEST Soak.monkey.${save}${seed} APPEND PROPERTY LABELS ${game})
endforeach()
add_soak_sample(kills kills tests/journeys/events.drive --count 6 --jobs 1)
add_soak_sample(kills.reinstall kills tests/soak/claims.drive --reinstall --count 5 --jobs 1)
add_soak_sample(outages outages tests/journeys/new-player.drive --sample 6 --jobs 1)
add_soak_sample(outages.events outages tests/journeys/events.drive --lenient --sample 6 --jobs 1)
add_soak_sample(full-disk full-disk tests/soak/claims.drive --sample 12 --copy-sizes 2 --jobs 1)
add_soak_sample(late-answers late-answers tests/soak/claims.drive --trips 2 --jobs 1)
add_soak_sample(bad-folders bad-folders --jobs 1)
add_soak_sample(bad-releases bad-releases --jobs 1)
add_soak_sample(load load --players 20 --seconds 5)
add_soak_sample(load.one-address load --players 20 --seconds 5 --one-address)
foreach(target levels tables saves replies versions bundles activities records rewards mail friends lottery server)
    add_soak_sample(replay.${target} replay ${target})
endforeach()
