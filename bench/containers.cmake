if(NOT TARGET varnholt_items_entities)
  return()
endif()
varnholt_bench(containers_bench containers_bench.cpp LIBS varnholt_items_entities)
