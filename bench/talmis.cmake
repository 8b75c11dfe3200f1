# Lua's compiler is the reference of the script language's rows; ./bench.sh installs it. Without it the
# Lua rows report that they were skipped.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(LUA54 IMPORTED_TARGET lua5.4)
endif()
set(lua_defines "")
set(lua_libs "")
if(LUA54_FOUND)
  set(lua_defines DEFINES VARNHOLT_BENCH_LUA=1)
  set(lua_libs PkgConfig::LUA54)
endif()
varnholt_bench(talmis_bench ${CMAKE_CURRENT_LIST_DIR}/talmis_bench.cpp ${lua_defines}
  LIBS varnholt_talmis_compiler ${lua_libs})
