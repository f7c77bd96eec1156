# Everything here comes from the packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Egl REQUIRED egl)
pkg_check_modules(SDL2Image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Png REQUIRED libpng)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET raqm freetype2 harfbuzz fribidi)
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(SoundLibraries REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Sodium REQUIRED libsodium)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

# What the game opens itself, where it is first wanted, is not linked: only its headers are used here. Each shared
# library that is linked lies in the process's global scope, which every symbol that the graphics driver looks up while
# the window opens walks through; these are opened out of it.
function(tavrin_headers_of target)
  add_library(${target} INTERFACE)
  if(ARGN)
    target_include_directories(${target} INTERFACE ${ARGN})
  endif()
  target_link_libraries(${target} INTERFACE ${CMAKE_DL_LIBS})
endfunction()
# The download library, when a download from another machine starts.
tavrin_headers_of(DownloadHeaders $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
# The sound libraries, by the first sound device, after the first picture.
tavrin_headers_of(SoundHeaders $<TARGET_PROPERTY:PkgConfig::SoundLibraries,INTERFACE_INCLUDE_DIRECTORIES>)
# The text stack, on a thread of its own while the window opens, or where text is first laid out.
tavrin_headers_of(TextHeaders $<TARGET_PROPERTY:PkgConfig::Text,INTERFACE_INCLUDE_DIRECTORIES>)
# EGL, which SDL has loaded already where the window is drawn through it.
tavrin_headers_of(EglHeaders ${Egl_INCLUDE_DIRS})

# Linked from their archives, which Debian ships, so that they add nothing to that scope either.
function(tavrin_archive target name)
  find_library(${target}_ARCHIVE NAMES ${name} REQUIRED)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${${target}_ARCHIVE})
  if(ARGN)
    target_include_directories(${target} INTERFACE ${ARGN})
  endif()
endfunction()
tavrin_archive(ZlibArchive libz.a ${ZLIB_INCLUDE_DIRS})
tavrin_archive(PngArchive libpng16.a ${Png_INCLUDE_DIRS})
target_link_libraries(PngArchive INTERFACE ZlibArchive m)
tavrin_archive(SodiumArchive libsodium.a ${Sodium_INCLUDE_DIRS})
target_link_libraries(SodiumArchive INTERFACE Threads::Threads)
