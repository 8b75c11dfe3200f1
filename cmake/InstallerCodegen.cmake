# varnholt_installers(<target> OUT <dir> MANIFESTS <files...>
#                     [PREFIX <dir>] [NAMESPACE <ns>] [CATALOG <function>] [REGISTRY <header>])
# Generates the installers of the manifests into <dir>/<prefix> at build time and compiles them
# into <target>, with <dir> on its include path. Their rows bind through the class catalog the
# function returns (default ::Composition::GameCatalog), which the header declares. The manifests
# are checked when CMake configures and again when they are generated; a bad row stops with its
# file and line.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(varnholt_installers target)
  cmake_parse_arguments(G "" "OUT;PREFIX;NAMESPACE;CATALOG;REGISTRY" "MANIFESTS" ${ARGN})
  set(generator ${CMAKE_SOURCE_DIR}/tools/installer_codegen.py)
  set(generator_parts ${CMAKE_SOURCE_DIR}/tools/codegen_common.py)
  set(args --out ${G_OUT})
  foreach(option PREFIX NAMESPACE CATALOG REGISTRY)
    if(G_${option})
      string(TOLOWER ${option} flag)
      list(APPEND args --${flag} ${G_${option}})
    endif()
  endforeach()
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${generator} ${args} --list-outputs ${G_MANIFESTS}
    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Installer manifests are invalid:\n${errors}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${G_MANIFESTS} ${generator} ${generator_parts})
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${generator} ${args} ${G_MANIFESTS}
    DEPENDS ${generator} ${generator_parts} ${G_MANIFESTS}
    COMMENT "Generating installers into ${G_OUT}"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${G_OUT})
endfunction()
