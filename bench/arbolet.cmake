varnholt_bench(arbolet_bench arbolet_bench.cpp LIBS varnholt_arbolet)
target_include_directories(arbolet_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
