# varnholt_ecs_contexts(<library> OUT <dir> TYPES <types files...> SCHEMAS <schema files...> [ROOT <list>]
#                       [LIBS <libs...>])
# Generates the C++ code of the contexts described by the schemas into <dir> at build time and
# makes <library>, a static library that compiles all of it, with <dir> on its include path. With
# ROOT, the contexts root and its installer are generated from that list too.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(varnholt_ecs_contexts library)
  cmake_parse_arguments(G "" "OUT;ROOT" "TYPES;SCHEMAS;LIBS" ${ARGN})
  set(generator ${CMAKE_SOURCE_DIR}/tools/ecs_codegen.py)
  set(generator_parts ${CMAKE_SOURCE_DIR}/tools/ecs_codegen_writers.py ${CMAKE_SOURCE_DIR}/tools/codegen_common.py)
  set(type_args)
  foreach(types ${G_TYPES})
    list(APPEND type_args --types ${types})
  endforeach()
  if(G_ROOT)
    list(APPEND type_args --root ${G_ROOT})
  endif()
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${generator} ${type_args} --out ${G_OUT} --list-outputs ${G_SCHEMAS}
    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Context schemas are invalid:\n${errors}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${G_SCHEMAS} ${G_TYPES} ${G_ROOT} ${generator} ${generator_parts})
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${generator} ${type_args} --out ${G_OUT} ${G_SCHEMAS}
    DEPENDS ${generator} ${generator_parts} ${G_SCHEMAS} ${G_TYPES} ${G_ROOT}
    COMMENT "Generating entity contexts into ${G_OUT}"
    VERBATIM)
  add_library(${library} ${outputs})
  target_include_directories(${library} PUBLIC ${G_OUT} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${library} PUBLIC varnholt_ecs ${G_LIBS} PRIVATE varnholt_warnings)
endfunction()
