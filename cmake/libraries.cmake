find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(backends REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image x11 glesv2 freetype2 harfbuzz fribidi fontconfig openal vorbisfile yaml-0.1 spdlog
                  libzstd)

add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE PkgConfig::backends box2d::box2d)
link_libraries(PkgConfig::fmt Threads::Threads)
