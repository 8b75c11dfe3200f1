# The layer table (tools/layers.txt, then the tests' lines in tools/layers-tests.txt) read at
# configure time, so the lists of areas the build adds and links come from the one table that
# tools/check_layers.py checks.
#
# varnholt_read_layer_table(<files...>) reads the files in order as one table and sets, in the
# caller's scope:
#   VARNHOLT_LAYER_AREAS            the areas under src/, in table order (bottom up)
#   VARNHOLT_LAYER_TEST_FOLDERS     the folders of the tests/ lines, relative to tests/
#   VARNHOLT_LAYER_TARGETS_<area>   the targets of an area's line
#   VARNHOLT_LAYER_DEPS_<area>      the areas its line names, as written
# The format and its faults are check_layers.py's to judge; this reader stops only on a line it
# cannot split, since a list built from it would be wrong.
function(varnholt_read_layer_table)
  set(areas "")
  set(test_folders "")
  foreach(file IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    # Only lines that start with a word: comment lines may hold semicolons, which would split a
    # CMake list.
    file(STRINGS ${file} lines REGEX "^[ \t]*[^# \t]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "#.*" "" line "${line}")
      if(NOT line MATCHES "^[ \t]*([^ \t:]+)([^:]*):(.*)$")
        message(FATAL_ERROR "${file}: expected '<area> <targets...> : <areas...>', got '${line}'")
      endif()
      set(area ${CMAKE_MATCH_1})
      set(head "${CMAKE_MATCH_2}")
      set(tail "${CMAKE_MATCH_3}")
      string(REGEX MATCHALL "[^ \t]+" targets "${head}")
      string(REGEX MATCHALL "[^ \t]+" deps "${tail}")
      if(area MATCHES "^bench/")
        continue()
      elseif(area MATCHES "^tests/(.*)$")
        list(APPEND test_folders ${CMAKE_MATCH_1})
      else()
        list(APPEND areas ${area})
      endif()
      set(VARNHOLT_LAYER_TARGETS_${area} ${targets} PARENT_SCOPE)
      set(VARNHOLT_LAYER_DEPS_${area} ${deps} PARENT_SCOPE)
    endforeach()
  endforeach()
  set(VARNHOLT_LAYER_AREAS ${areas} PARENT_SCOPE)
  set(VARNHOLT_LAYER_TEST_FOLDERS ${test_folders} PARENT_SCOPE)
endfunction()

# varnholt_layer_targets_below(<area> <out>): the targets of every area the line of <area> reaches,
# directly or through other lines, from the top of the table down, so a library comes before the
# libraries it builds on.
function(varnholt_layer_targets_below area out)
  set(reached "")
  set(pending ${VARNHOLT_LAYER_DEPS_${area}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND pending ${VARNHOLT_LAYER_DEPS_${next}})
    endif()
  endwhile()
  set(targets "")
  set(top_down ${VARNHOLT_LAYER_AREAS})
  list(REVERSE top_down)
  foreach(other IN LISTS top_down)
    if(other IN_LIST reached)
      list(APPEND targets ${VARNHOLT_LAYER_TARGETS_${other}})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# varnholt_add_folders(<message> <folders...>): adds each of the folders below the current source
# folder that has a CMakeLists.txt, once each, in the order given, and stops the configure for any
# CMakeLists.txt below it that none of them is, since nothing would build it. In <message>, <list> is
# replaced by that file and <folder> by its folder, both relative to the current source folder.
function(varnholt_add_folders message)
  set(added "")
  foreach(folder IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt AND NOT folder IN_LIST added)
      list(APPEND added ${folder})
      add_subdirectory(${folder})
    endif()
  endforeach()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    if(NOT folder IN_LIST added)
      string(REPLACE "<list>" "${list}" text "${message}")
      string(REPLACE "<folder>" "${folder}" text "${text}")
      message(FATAL_ERROR "${text}")
    endif()
  endforeach()
endfunction()
