# `cmake --install` gives a game that runs from its prefix: the program looks for ../share/tavrin.
install(TARGETS tavrin DESTINATION bin)
install(DIRECTORY ${TAVRIN_ASSETS}/art ${TAVRIN_ASSETS}/content assets/audio assets/text assets/tuning
        DESTINATION share/tavrin PATTERN README.md EXCLUDE PATTERN source EXCLUDE)
install(FILES ${TAVRIN_ASSETS}/icon.pixels DESTINATION share/tavrin)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tavrin.svg)
install(FILES packaging/tavrin.desktop DESTINATION share/applications)
