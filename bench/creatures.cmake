if(NOT TARGET varnholt_creatures)
  return()
endif()
varnholt_bench(creatures_bench creatures_bench.cpp LIBS varnholt_creatures)
