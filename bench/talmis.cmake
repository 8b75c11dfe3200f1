varnholt_bench(talmis_bench ${CMAKE_CURRENT_LIST_DIR}/talmis_bench.cpp LIBS varnholt_talmis_compiler)
# Lua's compiler is the reference of the script language's rows; ./bench.sh installs it. Without it the
# Lua rows report that they were skipped.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(LUA54 IMPORTED_TARGET lua5.4)
endif()
if(LUA54_FOUND)
  target_link_libraries(talmis_bench PRIVATE PkgConfig::LUA54)
  target_compile_definitions(talmis_bench PRIVATE VARNHOLT_BENCH_LUA=1)
endif()
