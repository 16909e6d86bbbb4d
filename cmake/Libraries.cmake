# Every library comes from the system; packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(CLIENT_LIBRARIES REQUIRED IMPORTED_TARGET
  fmt sdl2 SDL2_image SDL2_mixer freetype2 libcurl libcrypto libssl liblz4 libzip pugixml)
pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo vorbisenc vorbis ogg)
