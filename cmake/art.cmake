# The baker runs in every build and works out for itself which drawings changed.

pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0 libzstd)
file(GLOB baker_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(vostrel-bake ${baker_sources})
target_link_libraries(vostrel-bake PRIVATE PkgConfig::baking)
# Every preset waits for it, so it is always built for speed.
target_compile_options(vostrel-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(vostrel-bake PRIVATE -fno-sanitize=all)

add_custom_target(baked-art COMMAND vostrel-bake ${CMAKE_SOURCE_DIR}/content/art ${CMAKE_BINARY_DIR}/baked
                  COMMENT "Baking art" VERBATIM)
add_dependencies(baked-content baked-art)
