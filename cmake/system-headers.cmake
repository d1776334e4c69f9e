# A package upgrade keeps its headers' dates, older than the build, so Ninja sees no change. A precompiled header,
# which notes only the sizes of its headers, then stops a compile that reads one of them again ("has been modified
# since the precompiled header was built"), and where a size stayed it quietly holds the old header. A size misses the
# changes that keep it; the package database misses headers that no package put there, and tells only that some package
# changed. What no installer can keep is a file's change time (ctime), which the kernel sets at every write, rename or
# new file. So each build first looks, in the compiler's include folders and the libraries', for a file whose ctime is
# past a stamp's time, and if there is one moves the stamp's time on. The precompiled headers include the stamp and all
# other objects depend on it, so everything is compiled again; the compiler cache, which hashes the bytes of every
# header, compiles for real only what saw a changed one, and gives the rest back.
set(system_headers_stamp ${CMAKE_BINARY_DIR}/system-headers.stamp.h)
set(system_headers_look ${CMAKE_CURRENT_LIST_DIR}/system-headers-changed)

# Call it once every target and library is declared.
function(vostrel_follow_system_headers)
  set(found ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  get_property(imported DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY IMPORTED_TARGETS)
  foreach(library IN LISTS imported)
    get_target_property(folders ${library} INTERFACE_INCLUDE_DIRECTORIES)
    if(folders)
      list(APPEND found ${folders})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(folders "")
  foreach(folder IN LISTS found)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${folder}" in_project)
    if(folder MATCHES "\\$<" OR in_project OR NOT IS_DIRECTORY "${folder}")
      continue()
    endif()
    set(inner FALSE)
    foreach(outer IN LISTS found)
      if(NOT outer STREQUAL folder AND IS_DIRECTORY "${outer}")
        cmake_path(IS_PREFIX outer "${folder}" inner)
        if(inner)
          break()
        endif()
      endif()
    endforeach()
    if(NOT inner)
      list(APPEND folders ${folder})
    endif()
  endforeach()

  if(NOT EXISTS ${system_headers_stamp})
    file(TOUCH ${system_headers_stamp})
  endif()
  # The output is never made, so the look is taken at every build; the stamp is a byproduct, which Ninja checks again
  # after the look, so that nothing waits on it when its time stayed.
  add_custom_command(OUTPUT system-headers.looked BYPRODUCTS ${system_headers_stamp}
                     COMMAND ${system_headers_look} ${system_headers_stamp} ${folders}
                     COMMENT "Looking for changed system headers" VERBATIM)
  set_source_files_properties(system-headers.looked PROPERTIES SYMBOLIC TRUE)
  add_custom_target(system-headers DEPENDS system-headers.looked)

  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|OBJECT_LIBRARY|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    add_dependencies(${target} system-headers)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own)
      # First, as CMake gives the generated header the time of the first one listed: a tree built before the stamp was
      # added then builds its precompiled headers again.
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS ${system_headers_stamp} ${own})
    elseif(NOT reused)
      # Those that reuse a precompiled header have the stamp among its headers.
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources EXCLUDE REGEX "\\$<")
      set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${system_headers_stamp})
    endif()
  endforeach()
endfunction()
