if(NOT TARGET varnholt_items_entities)
  return()
endif()
varnholt_bench(wear_bench wear_bench.cpp LIBS varnholt_items_entities)
