# The game finds its pack relative to the program, so the installed tree runs from any prefix.
install(TARGETS bramblekeep DESTINATION bin)
install(DIRECTORY assets ${CMAKE_BINARY_DIR}/share/bramblekeep/baked DESTINATION share/bramblekeep
    REGEX "\\.(svg|abc|sfx|map|theme)$" EXCLUDE)
install(FILES packaging/game.bramblekeep.desktop DESTINATION share/applications)
install(FILES packaging/game.bramblekeep.svg DESTINATION share/icons/hicolor/scalable/apps)
