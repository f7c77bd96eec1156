# Everything here comes from the packages in packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(SDL2Image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET raqm freetype2 harfbuzz fribidi)
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(SoundLibraries REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

# The download library is opened when a download from another machine starts, so only its headers are used here.
add_library(DownloadHeaders INTERFACE)
target_include_directories(DownloadHeaders INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(DownloadHeaders INTERFACE ${CMAKE_DL_LIBS})

# The sound libraries are opened by the first sound device, after the first picture, so only their headers are used here.
add_library(SoundHeaders INTERFACE)
target_include_directories(SoundHeaders INTERFACE
                           $<TARGET_PROPERTY:PkgConfig::SoundLibraries,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(SoundHeaders INTERFACE ${CMAKE_DL_LIBS})
