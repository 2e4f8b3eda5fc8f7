# The build folder mirrors an installation: programs in bin/ find their data in share/orchard-house/.
set(SHARED_DIR ${CMAKE_BINARY_DIR}/share/orchard-house)
file(MAKE_DIRECTORY ${SHARED_DIR}/baked)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${SHARED_DIR}/content SYMBOLIC)
file(TOUCH ${SHARED_DIR}/baked/sprites.index ${SHARED_DIR}/baked/sounds.index)
