# The standard library's headers, which nearly every unit of the game reads (through platform/core,
# the container and the entity framework), are read from one precompiled copy by every library under
# src/: a sanitizer unit of the game took about a tenth less time with it, a Release unit about an
# eighth less. Only the standard headers are in it, so a source of ours that does not include one of
# our headers it uses still fails to compile. A build with VARNHOLT_GAME_PCH=OFF reads them as text.
#
# The standard library silences three of GCC's warnings over its string copies (bits/char_traits.h,
# with diagnostic pragmas), which warn of out-of-bounds copies in correct code once the optimiser
# inlines them; GCC 12 does not keep those pragmas in a precompiled copy, and reported 46 such copies
# over the Release game. The optimised GCC builds of the libraries that read the copy leave the three
# warnings out; the sanitizer build, which does not optimise, never reaches them, and its address
# checks stand for them where the tests run.
#
# The copy is made with the flags the game's libraries have: position-independent where they are
# shared libraries (a sanitizer build), so the programs, compiled otherwise, read the headers as text.
# A source compiled with options of its own that change what the copy holds reads them as text too
# (the compiler checks this and does not use the copy).
include(LinkGraph)

function(varnholt_precompile_game_headers)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/game-headers.cpp
       CONTENT "// The game libraries' precompiled headers are made beside this file.\n")
  add_library(varnholt_game_headers OBJECT ${CMAKE_BINARY_DIR}/game-headers.cpp)
  target_link_libraries(varnholt_game_headers PRIVATE varnholt_warnings)
  set(silenced "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
  target_compile_options(varnholt_game_headers PRIVATE "${silenced}")
  if(BUILD_SHARED_LIBS)
    set_target_properties(varnholt_game_headers PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  # The standard headers that the units of the game's libraries read, chosen by measuring what 80 of
  # their units open: most are read by nearly all of them, a few by fewer (<set> by 10 of the 80).
  target_precompile_headers(varnholt_game_headers PRIVATE
    <algorithm> <any> <atomic> <charconv> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <cstdio>
    <cstdlib> <cstring> <deque> <filesystem> <functional> <initializer_list> <iterator> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <sstream> <stdexcept> <string> <string_view> <typeinfo>
    <unordered_map> <unordered_set> <utility> <variant> <vector>)

  varnholt_collect_targets(${CMAKE_SOURCE_DIR}/src targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
      target_precompile_headers(${target} REUSE_FROM varnholt_game_headers)
      target_compile_options(${target} PRIVATE "${silenced}")
    endif()
  endforeach()
endfunction()
