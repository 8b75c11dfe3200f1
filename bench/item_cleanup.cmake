if(NOT TARGET varnholt_items_entities)
  return()
endif()
varnholt_bench(item_cleanup_bench item_cleanup_bench.cpp LIBS varnholt_items_entities)
