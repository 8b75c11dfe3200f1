varnholt_bench(wall_nodes_bench wall_nodes_bench.cpp LIBS varnholt_building)
target_include_directories(wall_nodes_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
