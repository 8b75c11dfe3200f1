# Light sources compiled together. Each line of the table names a target and sources of it whose
# compiles alone were short: compiled as one unit they read the headers they share once, which takes a
# sanitizer build about a third less time. scripts/build-report.py --unity-groups writes the table from a
# build with VARNHOLT_UNITY=OFF, which also shows a source that does not include what it uses.

# varnholt_unity_groups(<table>): each group of the table becomes one source of its target that includes
# the group's sources, which the target then keeps without compiling them. The unit names its sources by
# paths relative to itself, so the compiler cache finds the same unit in another clone of the checkout.
# A target the build has not made (the tests or benchmarks turned off) is passed over.
function(varnholt_unity_groups table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^[^#]")
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" sources "${line}")
    list(POP_FRONT sources target)
    if(NOT TARGET ${target})
      continue()
    endif()
    # Beside the target's own folder under unity/, so a build report counts it where the target is.
    get_target_property(home_folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH home ${CMAKE_SOURCE_DIR} ${home_folder})
    set(folder ${CMAKE_BINARY_DIR}/unity/${home})
    set(content "// Sources of one group of tools/unity-groups.txt, compiled as one unit.\n")
    set(paths "")
    # A source that has gone or moved to another target since the table was written is left out, and so
    # is one compiled with options of its own.
    get_target_property(listed ${target} SOURCES)
    set(own "")
    foreach(source IN LISTS listed)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${home_folder} NORMALIZE OUTPUT_VARIABLE source)
      list(APPEND own ${source})
    endforeach()
    foreach(source IN LISTS sources)
      set(path ${CMAKE_SOURCE_DIR}/${source})
      set(options "")
      foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
        get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
        if(value)
          set(options ${value})
        endif()
      endforeach()
      if(path IN_LIST own AND NOT options)
        file(RELATIVE_PATH included ${folder} ${path})
        string(APPEND content "#include \"${included}\"\n")
        list(APPEND paths ${path})
      endif()
    endforeach()
    list(LENGTH paths count)
    if(count LESS 2)
      continue()
    endif()
    # Named after its first source, so a group the table keeps keeps its unit when others change.
    list(GET paths 0 first)
    file(RELATIVE_PATH first ${home_folder} ${first})
    string(REPLACE "/" "-" first ${first})
    set(unit ${folder}/${target}-${first})
    file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
    set_source_files_properties(${paths} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${unit})
    # GCC warns of a class outside an unnamed namespace built on one inside it when the unnamed one is
    # not in the file compiled, a fault in a header; here it is in a source the unit includes.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set_source_files_properties(${unit} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
  endforeach()
endfunction()
