# `cmake --install` gives a game that runs from its prefix: the exec looks for ../share/tavrin.
install(TARGETS tavrin DESTINATION bin)
install(DIRECTORY ${TAVRIN_ASSETS}/art ${TAVRIN_ASSETS}/content assets/audio assets/text assets/tuning
        DESTINATION share/tavrin PATTERN README.md EXCLUDE PATTERN source EXCLUDE)
install(FILES ${TAVRIN_ASSETS}/icon.pixels DESTINATION share/tavrin)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tavrin.svg)

# The listing that software centres show, named after its id. Its screenshots need a web address: without one they
# are left out.
set(TAVRIN_SCREENSHOTS_URL "" CACHE STRING "Where docs/screenshots/ is served, ending in a slash, for the listing")
file(READ packaging/tavrin.metainfo.xml tavrin_metainfo)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/tavrin.metainfo.xml)
string(REGEX MATCH "<id>([^<]+)</id>" tavrin_metainfo_id "${tavrin_metainfo}")
set(tavrin_metainfo_file ${PROJECT_BINARY_DIR}/packaging/${CMAKE_MATCH_1}.metainfo.xml)
if(TAVRIN_SCREENSHOTS_URL)
  string(REPLACE "@TAVRIN_SCREENSHOTS_URL@" "${TAVRIN_SCREENSHOTS_URL}" tavrin_metainfo "${tavrin_metainfo}")
else()
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" tavrin_metainfo "${tavrin_metainfo}")
endif()
file(CONFIGURE OUTPUT ${tavrin_metainfo_file} CONTENT "${tavrin_metainfo}" @ONLY)
install(FILES ${tavrin_metainfo_file} DESTINATION share/metainfo)

# The desktop entry names the program and its icon where the prefix's bin/ and share/ are searched by default, in
# /usr and /usr/local. Elsewhere it gives their paths, so that it works wherever the prefix is.
install(CODE "set(tavrin_desktop_entry [[${PROJECT_SOURCE_DIR}/packaging/tavrin.desktop]])")
install(CODE [==[
  set(exec tavrin)
  set(icon tavrin)
  if(NOT CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
    # Quoted as the entry's Exec wants it, and then escaped as all its strings are.
    set(exec "${CMAKE_INSTALL_PREFIX}/bin/tavrin")
    foreach(special [[\]] [["]] [[`]] [[$]])
      string(REPLACE "${special}" "\\${special}" exec "${exec}")
    endforeach()
    string(REPLACE [[\]] [[\\]] exec "\"${exec}\"")
    string(REPLACE "%" "%%" exec "${exec}")
    set(icon "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/tavrin.svg")
    string(REPLACE [[\]] [[\\]] icon "${icon}")
  endif()
  file(READ "${tavrin_desktop_entry}" entry)
  foreach(key Exec Icon)
    string(TOLOWER ${key} value)
    string(REGEX MATCH "\n${key}=[^\n]*" line "${entry}")
    string(REPLACE "${line}" "\n${key}=${${value}}" entry "${entry}")
  endforeach()
  set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
  message(STATUS "Installing: ${folder}/tavrin.desktop")
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${folder}/tavrin.desktop" "${entry}")
]==])
