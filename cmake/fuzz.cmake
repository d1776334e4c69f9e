# The scene save's fuzzer has its own copy of the code it explores, built to report coverage.
if(NOT VOSTREL_SANITIZERS MATCHES "address")
  return()
endif()

file(GLOB serializer_sources CONFIGURE_DEPENDS src/serializer/*.cpp)
add_executable(fuzz-scene-save tests/fuzz/scene_save.cpp ${serializer_sources} src/framework/save/savable.cpp
               src/framework/save/scene_save_system.cpp src/framework/save/serialization_policy.cpp
               src/framework/utility/text/string_extensions.cpp)
target_compile_options(fuzz-scene-save PRIVATE ${optimized_options} -fsanitize=fuzzer)
target_link_options(fuzz-scene-save PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz-scene-save PRIVATE layer-engine)
target_precompile_headers(fuzz-scene-save PRIVATE src/engine/engine.h)

add_test(NAME fuzz-scene-save COMMAND fuzz-scene-save -seed=1 -runs=20000 -max_total_time=60 -malloc_limit_mb=64)
set_tests_properties(fuzz-scene-save PROPERTIES LABELS fuzz)
