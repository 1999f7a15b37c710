# Helpers that keep the per-folder CMake files short. Sources are globbed per folder, so a new
# source file in a folder joins its target without a CMake edit.

# kr_glob_sources(<out-var> <dir>...): every .cpp/.c directly in the given folders.
function(kr_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The standard headers nearly every file includes, compiled once per target (KR_PCH, on by default).
option(KR_PCH "Precompile the common standard headers per target" ON)
set(KR_PCH_HEADERS <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <functional> <map>
    <memory> <sstream> <string> <vector>)
function(kr_precompile target)
  if(KR_PCH)
    foreach(h IN LISTS KR_PCH_HEADERS ARGN)
      target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${h}>")
    endforeach()
  endif()
endfunction()

# Unity build (KR_UNITY, on in the ci preset): a target's sources are compiled in batches of
# KR_UNITY_BATCH files, which saves the per-file start-up (headers, the precompiled header) of a
# sanitizer build. Only the sources listed in cmake/unity-sources.txt with the SHA-1 of their
# present contents share batches: scripts/unity-check lists those whose file-local names meet no
# other file's of the same target (a same-named helper would otherwise silently become an overload
# of another). A source added or edited since the check is compiled on its own.
option(KR_UNITY "Compile each target's sources in batches" OFF)
set(KR_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unity-sources.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-sources.txt KR_UNITY_SOURCES REGEX "^[0-9a-f]+ ")
function(kr_unity target)
  if(NOT KR_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KR_UNITY_BATCH})
  get_target_property(srcs ${target} SOURCES)
  kr_unity_sources(${srcs})
endfunction()

# kr_unity_sources(<src>...): of sources added to a unity target after kr_unity, those not cleared
# by scripts/unity-check are compiled on their own.
function(kr_unity_sources)
  if(NOT KR_UNITY)
    return()
  endif()
  foreach(src IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    file(SHA1 ${src} hash)
    if(NOT "${hash} ${rel}" IN_LIST KR_UNITY_SOURCES)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# kr_platform_library(<name> [LINKS <lib>...]): a stand-in library under platform/<name>.
# Stand-ins are shared libraries with default visibility: they play outside libraries, and their
# process-wide state must exist once per process, whichever deliverable calls them.
function(kr_platform_library name)
  cmake_parse_arguments(KR "" "" "LINKS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/platform/${name})
  kr_glob_sources(srcs ${dir}/src)
  add_library(${name} SHARED ${srcs})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default
                                           VISIBILITY_INLINES_HIDDEN OFF)
  target_include_directories(${name} PUBLIC ${dir}/include)
  target_link_libraries(${name} PUBLIC ${KR_LINKS})
  kr_precompile(${name})
  kr_unity(${name})
endfunction()

# kr_deliverable(<name> DIRS <dir>... [INCLUDES <dir>...] [LINKS <lib>...]): one of the six
# shared libraries. Its objects also form <name>_obj, which the test executable links directly,
# so that tests reach the library's internal functions as well as its exports.
function(kr_deliverable name)
  cmake_parse_arguments(KR "" "" "DIRS;INCLUDES;LINKS" ${ARGN})
  kr_glob_sources(srcs ${KR_DIRS})
  add_library(${name}_obj OBJECT ${srcs})
  target_include_directories(${name}_obj PUBLIC ${KR_DIRS} ${KR_INCLUDES})
  target_link_libraries(${name}_obj PUBLIC ${KR_LINKS})
  target_compile_definitions(${name}_obj PRIVATE KR_BUILDING_${name})
  kr_precompile(${name}_obj)
  kr_unity(${name}_obj)
  add_library(${name} SHARED)
  target_link_libraries(${name} PUBLIC ${name}_obj)
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,-Bsymbolic)
endfunction()

# kr_test(<name> [LINKS <lib>...]): the one test executable of a library, from tests/<name>.
function(kr_test name)
  cmake_parse_arguments(KR "" "" "LINKS" ${ARGN})
  kr_glob_sources(srcs ${CMAKE_SOURCE_DIR}/tests/${name})
  if(NOT srcs)
    return()  # no tests for this library yet
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE krtest_support ${KR_LINKS} GTest::gtest_main GTest::gmock)
  kr_precompile(test_${name} <gtest/gtest.h> <gmock/gmock.h>)
  kr_unity(test_${name})
  # One ctest entry per executable: its tests run in one process (they must pass that way), which
  # keeps the run short; `test_<name> --gtest_filter=...` runs single tests.
  add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endfunction()

# kr_bench(<name> LINKS <lib>...): a Google Benchmark program from bench/<name>.cpp.
function(kr_bench name)
  cmake_parse_arguments(KR "" "" "LINKS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${KR_LINKS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_${name} PRIVATE KR_DEFAULT_RESOURCES="${KR_RESOURCE_DIR}")
endfunction()
