# The build folder mirrors an installation: programs in bin/ find their data in share/orchard-house/.
set(SHARED_DIR ${CMAKE_BINARY_DIR}/share/orchard-house)
file(MAKE_DIRECTORY ${SHARED_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${SHARED_DIR}/content SYMBOLIC)

target_compile_options(content_tools PRIVATE ${ORCHARD_ENGINE_FLAGS})

# orchard-content without the game, so that baking waits for neither the engine nor the game to compile.
add_executable(orchard-baker src/app/BakerMain.cpp src/engine/base/Error.cpp src/engine/base/Log.cpp src/engine/base/Statics.cpp
               src/engine/assets/Bundle.cpp src/engine/assets/Content.cpp src/engine/assets/ContentCheck.cpp
               src/engine/assets/Files.cpp src/engine/assets/PageFile.cpp)
target_link_libraries(orchard-baker PRIVATE content_tools printable spdlog::spdlog PkgConfig::Zstd)

# Runs in every build: the baker sees for itself what has changed. The font libraries keep their caches until exit.
add_custom_target(bake ALL COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:orchard-baker> pack
                  COMMENT "Baking the content" VERBATIM)
add_dependencies(bake orchard-baker)
foreach(program orchard orchard-server orchard-drive orchard-tests orchard-bench)
    if(TARGET ${program})
        add_dependencies(${program} bake)
    endif()
endforeach()

add_test(NAME content COMMAND orchard-content check)
