if(NOT TARGET varnholt_contexts)
  return()
endif()
varnholt_bench(items_bench items_bench.cpp LIBS varnholt_contexts)
