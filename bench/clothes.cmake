if(NOT TARGET varnholt_items_entities)
  return()
endif()
varnholt_bench(clothes_bench clothes_bench.cpp LIBS varnholt_items_entities)
