if(NOT TARGET varnholt_structures)
  return()
endif()
varnholt_bench(structures_bench structures_bench.cpp LIBS varnholt_structures)
