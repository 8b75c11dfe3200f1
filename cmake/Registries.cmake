# varnholt_game_catalog(<target> OUT <file>)
# Writes the source of Composition::GameCatalog() and compiles it into <target>: it calls every
# area's registry function, one per `<Name>Registry.cpp` under src/ (`Registries::Register<Name>`),
# each with the area's folder as its name. An area of many classes splits its registry into
# `<Name>Registry2.cpp`, ... (`Register<Name>2`, ...), so no one file compiles them all. Found anew at every build, so a new registry file needs
# no list of ours; its area's library lists the file, and the composition links every area.
function(varnholt_game_catalog target)
  cmake_parse_arguments(G "" "OUT" "" ${ARGN})
  file(GLOB_RECURSE registries CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*Registry.cpp
       ${CMAKE_SOURCE_DIR}/src/*Registry[0-9].cpp)
  list(SORT registries)
  set(declarations "")
  set(calls "")
  set(seen "")
  foreach(registry IN LISTS registries)
    get_filename_component(stem ${registry} NAME_WE)
    get_filename_component(area ${registry} DIRECTORY)
    string(REGEX REPLACE "Registry([0-9]*)$" "\\1" name ${stem})
    if(name IN_LIST seen)
      message(FATAL_ERROR "Two registry files are named ${stem}.cpp (one is src/${registry}): name them apart")
    endif()
    list(APPEND seen ${name})
    string(APPEND declarations "void Register${name}(Composition::Registry& registry);\n")
    string(APPEND calls "        {\n            Composition::Registry registry(made, \"${area}\");\n"
                        "            Registries::Register${name}(registry);\n        }\n")
  endforeach()
  file(CONFIGURE OUTPUT ${G_OUT} CONTENT [=[
// Written by cmake/Registries.cmake from the registry files under src/; do not edit.

#include "composition/GameCatalog.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {
@declarations@} // namespace Registries

namespace Composition {

const ClassCatalog& GameCatalog() {
    static const ClassCatalog catalog = [] {
        ClassCatalog made;
@calls@        return made;
    }();
    return catalog;
}

} // namespace Composition
]=] @ONLY)
  target_sources(${target} PRIVATE ${G_OUT})
endfunction()
