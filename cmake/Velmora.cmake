# Helpers shared by every layer's CMakeLists.txt.

# A file's own types live in an anonymous namespace; included into a batch, GCC
# would take the file for a header and warn where such a type is a member's.
function(vlm_allow_batched_anonymous_types target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# vlm_add_layer(<target> DEPS <libs...> [STARTUP <files...>] [PROGRAMS <files...>]
#               [ALONE <files...>]):
# one library from every .cpp below the current folder except tests/ and the PROGRAMS
# files (the main files of programs built on the library), and one GoogleTest
# binary from tests/. STARTUP files do their work in static initialisers that nothing
# references (registrations): they are handed as object files to every program
# linking the library, so the linker cannot leave them out.
# Both compile their files in batches of sixteen (CMake's unity build), so that
# the headers the files share (the layers', GoogleTest's) are parsed once per
# batch; a changed file recompiles its fifteen neighbours. ALONE files (of the
# library or of tests/) are compiled on their own: they give file-local helpers
# (anonymous namespace, static) the same names as a file of their batch, or
# include headers whose macros would reach the files after them. A batch that
# fails with "redefinition of '{anonymous}::...'" names a file to rename the
# helper in or to list here.
function(vlm_add_layer target)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;STARTUP;PROGRAMS;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  foreach(excluded ${ARG_STARTUP} ${ARG_PROGRAMS})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  set_source_files_properties(${ARG_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  vlm_allow_batched_anonymous_types(${target})
  if(ARG_STARTUP)
    add_library(${target}_startup OBJECT ${ARG_STARTUP})
    target_include_directories(${target}_startup PRIVATE ${PROJECT_SOURCE_DIR})
    # The headers of the layers below, with what they need (Cairo, FreeType).
    target_link_libraries(${target}_startup PRIVATE ${ARG_DEPS})
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_startup>)
    add_dependencies(${target} ${target}_startup)
  endif()

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(test_sources)
    add_executable(${target}_tests ${test_sources})
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
    set_target_properties(${target}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    vlm_allow_batched_anonymous_types(${target}_tests)
    target_compile_definitions(${target}_tests PRIVATE
      VLM_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
      VLM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # A few shards per binary: one process per test would spend CI's time on
    # sanitizer start-up.
    set(shards 4)
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${target}_tests_${shard} COMMAND ${target}_tests --gtest_brief=1)
      set_tests_properties(${target}_tests_${shard} PROPERTIES ENVIRONMENT
        "VELMORA_BACKEND=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endif()
endfunction()

# vlm_embed_resources(<target> NAME <name> FILE <file> [NAME <name> FILE <file>...]):
# compiles files into <target> so that the runtime finds them by name
# (TResourceStream, FindResourceData).
function(vlm_embed_resources target)
  set(pairs ${ARGN})
  set(index 0)
  list(LENGTH pairs count)
  while(index LESS count)
    list(GET pairs ${index} kw1)
    math(EXPR i1 "${index} + 1")
    list(GET pairs ${i1} name)
    math(EXPR i2 "${index} + 3")
    list(GET pairs ${i2} file)
    math(EXPR index "${index} + 4")
    if(NOT IS_ABSOLUTE ${file})
      set(file ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${name}" symbol)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/resources/${symbol}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DNAME=${name} -DSYMBOL=${symbol}
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResource.cmake
      DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedResource.cmake
      VERBATIM)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      # Nothing references a registration, so an archive member would be left
      # out of the program: hand the object file to every program linking target.
      add_library(${symbol} OBJECT ${out})
      target_include_directories(${symbol} PRIVATE ${PROJECT_SOURCE_DIR})
      target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${symbol}>)
      add_dependencies(${target} ${symbol})
    else()
      # Every embedded file defines the same names; each is compiled alone.
      set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      target_sources(${target} PRIVATE ${out})
    endif()
  endwhile()
endfunction()

# vlm_add_fuzzer(<name> SOURCE <file> DEPS <libs...> CORPUS <folder>): a libFuzzer
# target <name>_fuzzer with VLM_FUZZ (clang), and always an entry of the one replay
# program (vlm_add_fuzz_replay) that CTest runs over the seed corpus.
function(vlm_add_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VLM_REPLAY_NAMES ${name})
  set_property(GLOBAL APPEND PROPERTY VLM_REPLAY_SOURCES ${ARG_SOURCE})
  set_property(GLOBAL APPEND PROPERTY VLM_REPLAY_DEPS ${ARG_DEPS})
  add_test(NAME fuzz_replay_${name} COMMAND fuzz_replay ${name} ${ARG_CORPUS})
  if(VLM_FUZZ)
    # The libraries are already built with -fsanitize=fuzzer-no-link (see the
    # top-level CMakeLists.txt); linking with -fsanitize=fuzzer adds the driver.
    add_executable(${name}_fuzzer ${ARG_SOURCE})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_DEPS})
  endif()
endfunction()

# vlm_add_fuzz_replay(): the program fuzz_replay <name> <corpus...>, which runs the
# entry point of every target added by vlm_add_fuzzer over the files it is given.
# Each target's entry point gets a name of its own so that all of them fit in one
# program (linking sixty programs of the whole sanitized libraries took minutes and
# some 300 MB of disk each). The targets' sources compile in batches of sixteen, one
# generated file including each source with its entry point renamed, so that the
# layers' headers are parsed once per batch: a target's file-local names must
# therefore differ from those of the other targets.
function(vlm_add_fuzz_replay)
  get_property(names GLOBAL PROPERTY VLM_REPLAY_NAMES)
  get_property(sources GLOBAL PROPERTY VLM_REPLAY_SOURCES)
  get_property(deps GLOBAL PROPERTY VLM_REPLAY_DEPS)
  list(REMOVE_DUPLICATES deps)
  set(declarations "")
  set(entries "")
  set(batches "")
  set(index 0)
  foreach(name ${names})
    list(GET sources ${index} source)
    math(EXPR batch "${index} / 16")
    string(APPEND batch_${batch} "#define LLVMFuzzerTestOneInput vlm_replay_${name}\n"
                                 "#include \"${source}\"\n#undef LLVMFuzzerTestOneInput\n")
    list(APPEND batches ${batch})
    string(APPEND declarations "extern \"C\" int vlm_replay_${name}(const uint8_t* data, size_t size);\n")
    string(APPEND entries "    {\"${name}\", vlm_replay_${name}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  list(REMOVE_DUPLICATES batches)
  set(batch_files "")
  foreach(batch ${batches})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/replay_batch_${batch}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "// Generated by vlm_add_fuzz_replay.\n${batch_${batch}}" @ONLY)
    list(APPEND batch_files ${file})
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/replay_targets.cpp)
  file(CONFIGURE OUTPUT ${table} CONTENT "// Generated by vlm_add_fuzz_replay.
#include \"fuzz/replay_targets.h\"

@declarations@
const std::vector<ReplayTarget>& ReplayTargets() {
  static const std::vector<ReplayTarget> targets = {
@entries@  };
  return targets;
}
" @ONLY)
  add_executable(fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp ${table} ${batch_files})
  target_include_directories(fuzz_replay PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_replay PRIVATE ${deps})
  vlm_allow_batched_anonymous_types(fuzz_replay)
  # Symbol names are enough to read a sanitizer's report here; replay a finding
  # in build-fuzz/ for file and line.
  target_link_options(fuzz_replay PRIVATE -Wl,--strip-debug)
endfunction()
