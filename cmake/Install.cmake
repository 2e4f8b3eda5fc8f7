# `cmake --install build`, or `cpack --config build/CPackConfig.cmake -B build` for a .deb.
foreach(program orchard orchard-server)
    if(TARGET ${program})
        install(TARGETS ${program} DESTINATION bin)
    endif()
endforeach()

# What is baked or packed is installed only in that form.
install(DIRECTORY content DESTINATION share/orchard-house
        REGEX "/content/(art|sound|levels|tables|dialogue|packaged)$" EXCLUDE)
install(DIRECTORY ${SHARED_DIR}/baked DESTINATION share/orchard-house PATTERN ".*" EXCLUDE)
install(FILES packaging/orchard-house.desktop DESTINATION share/applications)
install(FILES packaging/orchard-house.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/orchard-house OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orchard-house)
set(CPACK_PACKAGE_CONTACT "The Orchard House developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-three and home-furnishing game")
set(CPACK_PACKAGE_DESCRIPTION "Match fruit to earn stars, and spend them on furnishing a house room by room.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded while the game runs, so the scan of its libraries does not find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, libegl-mesa0, libgl1-mesa-dri, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, libcurl4")
include(CPack)
