if(NOT TARGET varnholt_startup)
  return()
endif()
varnholt_bench(startup_bench startup_bench.cpp LIBS varnholt_startup)
