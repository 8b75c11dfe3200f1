varnholt_bench(building_bench building_bench.cpp LIBS varnholt_building)
target_include_directories(building_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
