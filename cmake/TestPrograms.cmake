# The test programs: one per top-level area of tests/ (varnholt_<area>_tests), which holds the cases of
# every varnholt_test() of the area's folders; CTest still runs each varnholt_test()'s cases as one
# test (or in its shards), through a filter that names the test suites of its sources. A program of
# one area reads gtest, the fixtures and the game's headers once for all its sources, links once, and
# its light sources group with their neighbours (cmake/UnityGroups.cmake), where 309 programs of a
# few sources each left a third of their sources compiled alone.
#
# The tests that count allocations (a source includes support/core/CountingScope.h) are built into
# a second program of their area, varnholt_<area>_allocation_tests, whose global allocator is the
# counting one (support/core/CountingAllocator.cpp): the others keep the sanitizers' own, which
# checks that what new allocated delete frees. A test marked OPTIMISED keeps a program of its own,
# which the Release leg builds alone.

# The areas whose tests still keep a program each: built together, the tests of world/ and
# progression/ that boot the City's whole project found no binding of the splash screen's provider
# in its main scene, which their own programs find (the cause is not found yet).
set(VARNHOLT_TEST_AREAS_APART world progression)

# varnholt_test(<name> <sources...> [SHARDS <n>] [GROUPS <filter>...] [SETUP <filter>] [APART <filter>...]
# [COST <n>] [OPTIMISED] [DEFINES <definitions...>] [DEPENDS <targets...>] LIBS <libs...>): the cases of <sources>, run whole
# by CTest as the test <name> (or in n shards that split its cases). GROUPS: each gtest filter is a
# shard of its own, for cases that share what the program makes once (a played chapter, a save) or
# that are long enough to be kept apart; the cases no group names are split over the n shards. A
# group that names no case fails, so a renamed case cannot leave its group empty unseen. SETUP: the
# cases that make what the suite's runs share (a played folder), run first as the CTest fixture
# `<name>.setup`, which the program's other tests require (tests of other programs may require it
# too); APART: groups whose cases need none of it, which start beside it. The names of the tests are
# left in `<name>_TESTS`. OPTIMISED: the program is also one of the checks of the Release leg of
# ./test.sh (the target optimised_tests builds them, their tests carry the label "optimised"): its
# cases once failed only under the optimiser. COST: the order CTest starts a sharded program's shards
# in, before the others' (100 if not given): a cold build has no timings of its own, so the longest
# shards are named here, or one started late becomes the suite's tail. DEFINES: compile definitions
# of the program (an area's program takes each of its tests'; two that give one name two values stop
# the configure). DEPENDS: targets the build makes before the program (what its cases read).
function(varnholt_test name)
  cmake_parse_arguments(T "OPTIMISED" "SHARDS;COST;SETUP" "LIBS;GROUPS;APART;DEFINES;DEPENDS" ${ARGN})
  if(NOT T_COST)
    set(T_COST 100)
  endif()
  set(sources "")
  foreach(source IN LISTS T_UNPARSED_ARGUMENTS)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    list(APPEND sources ${source})
  endforeach()

  # The program the cases are built into, and the filter that runs only them in it. An area's program
  # is made once every folder is added, so the tests name it by its file.
  varnholt_counts_allocations(counting ${sources})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" area "${folder}")
  set(filter "")
  if(T_OPTIMISED OR area IN_LIST VARNHOLT_TEST_AREAS_APART)
    set(program ${name})
    add_executable(${program} ${sources})
    varnholt_test_program(${program})
    target_link_libraries(${program} PRIVATE ${T_LIBS})
    target_compile_definitions(${program} PRIVATE ${T_DEFINES})
    if(T_DEPENDS)
      add_dependencies(${program} ${T_DEPENDS})
    endif()
    if(counting)
      varnholt_count_allocations(${program})
    endif()
  else()
    if(counting)
      set(area_program varnholt_${area}_allocation_tests)
    else()
      set(area_program varnholt_${area}_tests)
    endif()
    set(program $<TARGET_FILE:${area_program}>)
    varnholt_test_suites(patterns ${area_program} ${name} ${sources})
    list(JOIN patterns ":" filter)
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_TEST_PROGRAMS ${area_program})
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_TEST_PROGRAM_${area_program}_SOURCES ${sources})
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_TEST_PROGRAM_${area_program}_LIBS ${T_LIBS})
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_TEST_PROGRAM_${area_program}_DEFINES ${T_DEFINES})
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_TEST_PROGRAM_${area_program}_DEPENDS ${T_DEPENDS})
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_TEST_PROGRAM_${area_program}_FILTER ${patterns})
  endif()

  # A sanitizer test program that links the game takes a quarter of a second or more to start: run
  # once per case, the suite spent two thirds of its time starting programs. CTest runs each test's
  # cases in one run of its program, printing only the failing ones (run one case with the program's
  # --gtest_filter); the longest are split into shards, which CTest spreads over its jobs as it does
  # the others. A test of an area's program fails when its filter runs no case.
  set(none "\\[==========\\] 0 tests from")
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  set(tests)
  if(T_SETUP)
    # Started before everything else: the tests that require it wait for it.
    add_test(NAME ${name}.setup COMMAND ${program} --gtest_brief=1 --gtest_filter=${T_SETUP})
    set_tests_properties(${name}.setup PROPERTIES TIMEOUT 900 COST 1000 FIXTURES_SETUP ${name}.setup
                         FAIL_REGULAR_EXPRESSION "${none}")
  endif()
  set(apart)
  if(T_SHARDS EQUAL 1 AND NOT T_GROUPS AND NOT T_APART AND NOT T_SETUP)
    if(filter)
      add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 --gtest_filter=${filter})
      set_tests_properties(${name} PROPERTIES TIMEOUT 900 FAIL_REGULAR_EXPRESSION "${none}")
    else()
      add_test(NAME ${name} COMMAND ${program} --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    endif()
    list(APPEND tests ${name})
  else()
    # A sharded program is one of the longest: its shards start first, so none is the suite's tail.
    set(shard 0)
    foreach(group IN LISTS T_GROUPS T_APART)
      add_test(NAME ${name}.${shard} COMMAND ${program} --gtest_brief=1 --gtest_filter=${group})
      set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 900 COST ${T_COST}
                           FAIL_REGULAR_EXPRESSION "${none}")
      if(group IN_LIST T_APART)
        list(APPEND apart ${name}.${shard})
      else()
        list(APPEND tests ${name}.${shard})
      endif()
      math(EXPR shard "${shard} + 1")
    endforeach()
    set(rest)
    set(named ${T_SETUP} ${T_GROUPS} ${T_APART})
    if(named)
      list(JOIN named ":" grouped)
      set(rest --gtest_filter=${filter}-${grouped})
    elseif(filter)
      set(rest --gtest_filter=${filter})
    endif()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${name}.${shard} COMMAND ${program} --gtest_brief=1 ${rest})
      set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 900 COST ${T_COST}
                           ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
      list(APPEND tests ${name}.${shard})
      math(EXPR shard "${shard} + 1")
    endforeach()
  endif()
  if(T_SETUP)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED ${name}.setup)
    list(APPEND tests ${name}.setup)
  endif()
  list(APPEND tests ${apart})
  set(${name}_TESTS ${tests} PARENT_SCOPE)
  if(T_OPTIMISED)
    set_tests_properties(${tests} PROPERTIES LABELS optimised)
    set_property(GLOBAL APPEND PROPERTY VARNHOLT_OPTIMISED_TESTS ${name})
  endif()
endfunction()

# varnholt_test_suites(<out> <program> <name> <sources...>): the gtest patterns that name the cases of
# <sources> (of the test <name>), by the test suites they declare: `<suite>.*` for plain and fixture
# cases, `*/<suite>.*` for value-parameterised ones (named after their instantiation), `<suite>/*` and
# `*/<suite>/*` for typed ones. A suite that another test built into <program> declares too stops the
# configure, as both tests would run its cases.
function(varnholt_test_suites out program name)
  set(patterns "")
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*,")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([ \t]*([A-Za-z_][A-Za-z_0-9]*)" _ "${line}")
      set(kind ${CMAKE_MATCH_1})
      set(suite ${CMAKE_MATCH_2})
      get_property(owner GLOBAL PROPERTY VARNHOLT_TEST_SUITE_${program}_${suite})
      if(owner AND NOT owner STREQUAL name)
        file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
        message(FATAL_ERROR "${shown}: the test suite ${suite} is also declared by the test ${owner}, which "
                            "shares the program ${program} with ${name}: give one of them another name")
      endif()
      set_property(GLOBAL PROPERTY VARNHOLT_TEST_SUITE_${program}_${suite} ${name})
      if(kind STREQUAL "TEST_P")
        list(APPEND patterns "*/${suite}.*")
      elseif(kind MATCHES "^TYPED_TEST")
        list(APPEND patterns "${suite}/*" "*/${suite}/*")
      else()
        list(APPEND patterns "${suite}.*")
      endif()
    endforeach()
    # A suite a shared header declares, instantiated here.
    file(STRINGS ${source} lines REGEX "^[ \t]*INSTANTIATE_(TYPED_)?TEST_SUITE_P\\([ \t]*[A-Za-z_0-9]+[ \t]*,[ \t]*[A-Za-z_][A-Za-z_0-9]*")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\\([ \t]*([A-Za-z_0-9]+)[ \t]*,[ \t]*([A-Za-z_][A-Za-z_0-9]*)" _ "${line}")
      list(APPEND patterns "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.*" "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}/*")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  if(NOT patterns)
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: the test ${name} declares no test suite in its sources")
  endif()
  set(${out} ${patterns} PARENT_SCOPE)
endfunction()

# varnholt_test_program(<program>): what every test program has: the tests' headers, gtest with its
# main, the shared precompiled gtest, the game's content and resources.
function(varnholt_test_program program)
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${program} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main varnholt_warnings)
  if(VARNHOLT_TEST_PCH)
    target_precompile_headers(${program} REUSE_FROM varnholt_test_headers)
  endif()
  # Sanitizer builds leave the debug information out of the test programs (the game's libraries keep
  # theirs): test failures still name their file and line, and sanitizer reports their functions;
  # VARNHOLT_TEST_DEBUG_INFO keeps it in. Their own sources are compiled without it (the link would
  # drop it), which takes a test unit about a twentieth less time.
  if(VARNHOLT_SANITIZE AND NOT VARNHOLT_TEST_DEBUG_INFO)
    target_compile_options(${program} PRIVATE -g0)
    target_link_options(${program} PRIVATE -Wl,--strip-debug)
  endif()
  # The shipped content the tests read, and the text tables the build writes beside the game.
  target_compile_definitions(${program} PRIVATE VARNHOLT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
                                                VARNHOLT_RESOURCES_DIR="${VARNHOLT_RESOURCES_DIR}")
  add_dependencies(${program} varnholt_resources)
endfunction()

# varnholt_counts_allocations(<variable> <sources...>): whether one of the sources counts allocations,
# that is includes support/core/CountingScope.h.
function(varnholt_counts_allocations variable)
  set(counting FALSE)
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} includes REGEX "^#include \"support/core/CountingScope.h\"")
    if(includes)
      set(counting TRUE)
    endif()
  endforeach()
  set(${variable} ${counting} PARENT_SCOPE)
endfunction()

# varnholt_count_allocations(<program>): the program's global allocator is the counting one.
function(varnholt_count_allocations program)
  if(NOT TARGET varnholt_counting_allocator)
    add_library(varnholt_counting_allocator OBJECT ${CMAKE_SOURCE_DIR}/tests/support/core/CountingAllocator.cpp)
    target_include_directories(varnholt_counting_allocator PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(varnholt_counting_allocator PRIVATE varnholt_warnings)
  endif()
  target_link_libraries(${program} PRIVATE varnholt_counting_allocator)
endfunction()

# varnholt_area_test_programs(): makes each area's programs from what their tests gave, called once
# every test folder is added. Each program has one more test, `<program>.unclaimed`, which fails when
# a case of the program is run by none of its tests (a suite declared in a way the filters miss).
function(varnholt_area_test_programs)
  get_property(programs GLOBAL PROPERTY VARNHOLT_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  foreach(program IN LISTS programs)
    foreach(part SOURCES LIBS DEFINES DEPENDS FILTER)
      get_property(${part} GLOBAL PROPERTY VARNHOLT_TEST_PROGRAM_${program}_${part})
    endforeach()
    list(REMOVE_DUPLICATES LIBS)
    list(REMOVE_DUPLICATES DEFINES)
    set(defined "")
    foreach(definition IN LISTS DEFINES)
      string(REGEX REPLACE "=.*" "" macro "${definition}")
      if(macro IN_LIST defined)
        message(FATAL_ERROR "two tests of ${program} define ${macro} with different values")
      endif()
      list(APPEND defined ${macro})
    endforeach()
    string(REGEX REPLACE "^varnholt_|_allocation_tests$|_tests$" "" area ${program})
    add_executable(${program} ${SOURCES})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${area})
    varnholt_test_program(${program})
    target_link_libraries(${program} PRIVATE ${LIBS})
    if(program MATCHES "_allocation_tests$")
      varnholt_count_allocations(${program})
    endif()
    target_compile_definitions(${program} PRIVATE ${DEFINES})
    if(DEPENDS)
      add_dependencies(${program} ${DEPENDS})
    endif()
    list(JOIN FILTER ":" claimed)
    add_test(NAME ${program}.unclaimed COMMAND ${program} --gtest_brief=1 --gtest_filter=-${claimed})
    set_tests_properties(${program}.unclaimed PROPERTIES PASS_REGULAR_EXPRESSION "\\[==========\\] 0 tests from")
  endforeach()
endfunction()
