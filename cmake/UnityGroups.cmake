# Light sources compiled together: each target's light sources are gathered, folder by folder, into
# units that read the headers they share once, which takes a build about a third less time. The groups
# are formed at configure time from the sources the targets have (tools/unity_groups.py says how), so a
# new source joins a group without an edit. A build with VARNHOLT_UNITY=OFF compiles each alone, which
# also shows a source that does not include what it uses.

# varnholt_unity_groups(): each group becomes one source of its target that includes the group's
# sources, which the target then keeps without compiling them. The unit names its sources by paths
# relative to itself, so the compiler cache finds the same unit in another clone of the checkout.
# Grouped are the C++ sources of the game's and the tests' targets, and the benchmarks' where they are
# one program (bench/CMakeLists.txt: a sanitizer build only builds them; elsewhere the optimiser
# should see each benchmark as it is written): the hand-written ones, and apart from them
# the ones a generator writes into the build folder (the contexts, the installers), which weigh what
# their kind takes to compile, as they are not written yet. A source compiled with options of its
# own, marked SKIP_UNITY_BUILD_INCLUSION, shared by several targets or named in
# tools/unity-alone.txt compiles alone; a folder named in tools/unity-budgets.txt is grouped to a
# lower budget.
function(varnholt_unity_groups)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(targets "")
  # The folders the build added: a build without the tests (./bench.sh) has no tests folder to ask.
  set(folders ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/app)
  if(VARNHOLT_TESTS)
    list(APPEND folders ${CMAKE_SOURCE_DIR}/tests)
  endif()
  if(TARGET varnholt_benchmarks)
    list(APPEND folders ${CMAKE_SOURCE_DIR}/bench)
  endif()
  while(folders)
    list(POP_FRONT folders folder)
    if(NOT IS_DIRECTORY ${folder})
      continue()
    endif()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(made DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${made})
  endwhile()

  set(candidates "")
  set(generated "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(home_folder ${target} SOURCE_DIR)
    get_target_property(listed ${target} SOURCES)
    if(NOT listed)
      continue()
    endif()
    foreach(source IN LISTS listed)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${home_folder} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE in_tree)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE in_build)
      get_source_file_property(written ${path} TARGET_DIRECTORY ${target} GENERATED)
      if(in_build AND NOT written)
        continue()
      endif()
      if(NOT written AND NOT in_tree)
        continue()
      endif()
      set(own_options FALSE)
      foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES HEADER_FILE_ONLY
                       SKIP_UNITY_BUILD_INCLUSION SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
        if(value)
          set(own_options TRUE)
        endif()
      endforeach()
      if(own_options)
        continue()
      endif()
      if(DEFINED "compiled_by:${path}")
        set("shared:${path}" TRUE)
      endif()
      set("compiled_by:${path}" ${target})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
      if(written)
        list(APPEND generated "${target} ${relative}")
      else()
        list(APPEND candidates "${target} ${relative}")
      endif()
    endforeach()
  endforeach()

  # A source two targets compile is left out: the property that keeps a grouped source from compiling
  # again is its folder's, not its target's.
  set(folder ${CMAKE_BINARY_DIR}/unity)
  foreach(list IN ITEMS candidates generated)
    set(lines "")
    foreach(candidate IN LISTS ${list})
      string(REPLACE " " ";" fields "${candidate}")
      list(GET fields 1 relative)
      cmake_path(ABSOLUTE_PATH relative BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
      if(NOT DEFINED "shared:${path}")
        string(APPEND lines "${candidate}\n")
      endif()
    endforeach()
    if(list STREQUAL "candidates")
      set(list sources)
    endif()
    file(CONFIGURE OUTPUT ${folder}/${list}.txt CONTENT "${lines}")
  endforeach()
  execute_process(
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/unity_groups.py --root ${CMAKE_SOURCE_DIR}
            --sources ${folder}/sources.txt --generated ${folder}/generated.txt --out ${folder}/groups.txt
            --alone ${CMAKE_SOURCE_DIR}/tools/unity-alone.txt --budgets ${CMAKE_SOURCE_DIR}/tools/unity-budgets.txt
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/unity_groups.py could not form the groups of sources compiled together")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/unity_groups.py
                                                                ${CMAKE_SOURCE_DIR}/tools/unity-alone.txt
                                                                ${CMAKE_SOURCE_DIR}/tools/unity-budgets.txt)

  file(STRINGS ${folder}/groups.txt groups)
  foreach(group IN LISTS groups)
    string(REPLACE " " ";" sources "${group}")
    list(POP_FRONT sources target)
    # Beside the target's own folder under unity/, so a build report counts it where the target is; a
    # group of generated sources in generated/ there, so the report counts it as generated code.
    get_target_property(home_folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH home ${CMAKE_SOURCE_DIR} ${home_folder})
    set(unit_folder ${folder}/${home})
    set(paths "")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
      list(APPEND paths ${path})
    endforeach()
    # Named after its first source, so a group that keeps its first source keeps its unit's name (a
    # generated one by its place in the build folder).
    list(GET paths 0 first)
    get_source_file_property(written ${first} TARGET_DIRECTORY ${target} GENERATED)
    if(written)
      string(APPEND unit_folder /generated)
      file(RELATIVE_PATH first ${CMAKE_BINARY_DIR} ${first})
    else()
      file(RELATIVE_PATH first ${home_folder} ${first})
    endif()
    set(content "// One group of light sources of ${target}, compiled as one unit (cmake/UnityGroups.cmake).\n")
    foreach(path IN LISTS paths)
      file(RELATIVE_PATH included ${unit_folder} ${path})
      string(APPEND content "#include \"${included}\"\n")
    endforeach()
    string(REPLACE "/" "-" first ${first})
    set(unit ${unit_folder}/${target}-${first})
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
