# The baker runs in every build and works out for itself which drawings changed.

if(CMAKE_CROSSCOMPILING)
  # Pictures are the same on every processor, so a cross build bakes them with a baker built for this machine.
  set(VOSTREL_HOST_BAKER "" CACHE FILEPATH "A vostrel-bake built for the building machine")
  if(NOT EXISTS "${VOSTREL_HOST_BAKER}")
    message(FATAL_ERROR "A cross build needs VOSTREL_HOST_BAKER: build the target vostrel-bake of the release preset")
  endif()
  set(baker ${VOSTREL_HOST_BAKER})
  # Whatever looks for the baker beside the programs (the art's tests) finds this one.
  file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  file(CREATE_LINK ${VOSTREL_HOST_BAKER} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/vostrel-bake SYMBOLIC)
else()
  pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0 libzstd)
  file(GLOB baker_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
  add_executable(vostrel-bake ${baker_sources})
  target_link_libraries(vostrel-bake PRIVATE PkgConfig::baking)
  # Every preset waits for it, so it is always built for speed.
  target_compile_options(vostrel-bake PRIVATE -O2 -fno-sanitize=all)
  target_link_options(vostrel-bake PRIVATE -fno-sanitize=all)
  set(baker vostrel-bake)
endif()

add_custom_target(baked-art COMMAND ${baker} ${CMAKE_SOURCE_DIR}/content/art ${CMAKE_BINARY_DIR}/baked
                  COMMENT "Baking art" VERBATIM)
add_dependencies(baked-content baked-art)
