varnholt_bench(transfer_bench transfer_bench.cpp LIBS varnholt_items_entities)
target_include_directories(transfer_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
