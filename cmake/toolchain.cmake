set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(VOSTREL_SANITIZERS "" CACHE STRING "The argument of -fsanitize, if any")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  CCACHE_DEPEND=1 ${CCACHE})
endif()

# Sort orders and comparisons with NaN depend on unfused arithmetic.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp" -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# Clang 19 reports a deprecated call that libstdc++ 12 makes itself; the header takes it back, and nothing else.
if(CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
  add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/temporary_buffer.h")
endif()
add_link_options(-fuse-ld=mold)
include_directories(src)

if(VOSTREL_SANITIZERS)
  add_compile_options(-fsanitize=${VOSTREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -gline-tables-only -gdwarf-4)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VOSTREL_SANITIZERS})
endif()

# Programs find the content at ../content, relative to themselves.
file(RELATIVE_PATH content_link ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/content)
file(CREATE_LINK ${content_link} ${CMAKE_BINARY_DIR}/content SYMBOLIC)
