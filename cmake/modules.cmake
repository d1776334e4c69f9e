# Each folder of a layer is one object library, so the linker drops nothing that registers itself.

function(vostrel_precompile name header)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# Under the sanitizers game code is left unoptimised, to compile quickly, and the engine is not, to run quickly.
# A precompiled header serves only one optimisation level, hence the second copy.
vostrel_precompile(precompiled src/engine/engine.h)
vostrel_precompile(precompiled-optimized src/engine/engine.h)
if(VOSTREL_SANITIZERS)
  set(optimized_options -O1)
endif()
target_compile_options(precompiled-optimized PRIVATE ${optimized_options})

# Declares the modules of src/<layer>, and `layer-<layer>`, which links them and every layer before.
function(vostrel_layer layer)
  cmake_parse_arguments(arg "OPTIMIZED" "" "LIBRARIES" ${ARGN})
  add_library(layer-${layer} INTERFACE)
  target_link_libraries(layer-${layer} INTERFACE ${top_layer})
  foreach(library IN LISTS arg_LIBRARIES)
    target_link_libraries(layer-${layer} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/${layer}/*.cpp)
  list(REMOVE_ITEM sources src/app/main.cpp)
  foreach(source IN LISTS sources)
    vostrel_module_of(${source} module)
    if(NOT TARGET ${module})
      add_library(${module} OBJECT)
      target_link_libraries(${module} PRIVATE ${arg_LIBRARIES})
      if(arg_OPTIMIZED)
        target_compile_options(${module} PRIVATE ${optimized_options})
        target_precompile_headers(${module} REUSE_FROM precompiled-optimized)
      else()
        target_precompile_headers(${module} REUSE_FROM precompiled)
      endif()
      target_sources(layer-${layer} INTERFACE $<TARGET_OBJECTS:${module}>)
    endif()
    target_sources(${module} PRIVATE ${source})
  endforeach()
  set(top_layer layer-${layer} PARENT_SCOPE)
endfunction()

# src/game/actors/needs/hunger.cpp is in `game-actors`, and src/serializer/stream.cpp in `serializer`.
function(vostrel_module_of source result)
  string(REGEX MATCH "^[^/]+/([^/]+)/(([^/]+)/)?" _ ${source})
  if(CMAKE_MATCH_3)
    set(${result} ${CMAKE_MATCH_1}-${CMAKE_MATCH_3} PARENT_SCOPE)
  else()
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

# What the build makes of the content; everything that runs the game depends on it.
add_custom_target(baked-content)

add_custom_target(programs)

# A program that holds the whole game.
function(vostrel_program name pattern)
  cmake_parse_arguments(arg "" "" "LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${pattern})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE layer-app ${arg_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  add_dependencies(${name} baked-content)
  add_dependencies(programs ${name})
endfunction()
